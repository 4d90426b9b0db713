/*
 * Provides a component that logs its lifecycle calls, so tests can compare their order across one
 * or several objects sharing a log.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace jorvel::test {

// Writes every lifecycle call into a shared log as "name:Call".
class Recorder : public Component {
    JORVEL_COMPONENT(Recorder)

    Recorder(std::vector<std::string>& log, std::string label) : log_(log), label_(std::move(label)) {}
    // Optional hook run inside Update, after the call is logged. It lets a test act in the middle
    // of a frame.
    std::function<void()> onUpdate;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* call) { log_.push_back(label_ + ":" + call); }
    // Held by reference, so the log must outlive the component, including its OnDisable and
    // OnDestroy calls.
    std::vector<std::string>& log_;
    std::string label_;
};

}  // namespace jorvel::test
