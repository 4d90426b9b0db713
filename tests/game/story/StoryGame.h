#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/GamepadRumble.h"
#include "game/environment/SkyboxManager.h"
#include "game/levels/SceneTransitionManager.h"

namespace jorvel::test {

// The shipped story levels, run with a gamepad plugged in.
class StoryGame {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    StoryGame() {
        previous_ = Log::SetSink([this](Log::Level level, std::string_view text) {
            if (level == Log::Level::Error) errors.emplace_back(text);
        });
        InputSystem::Instance().AddDevice("XInputController", "Pad");
    }
    ~StoryGame() { Log::SetSink(previous_); }

    bool Load(const std::string& scene) {
        const bool loaded = engine.scenes().LoadNow(scene);
        Step(2);
        return loaded;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(kFrame);
    }
    void Advance(double seconds) { engine.Advance(seconds, 1.0 / kFrame); }

    static GameObject& Object(const std::string& name) { return *GameObject::Find(name); }
    static std::string ActiveScene() { return SceneManager::GetActiveScene().name(); }
    static SkyboxManager& Sky() { return *FindObjectOfType<SkyboxManager>(); }
    static SceneTransitionManager& Transitions() { return *FindObjectOfType<SceneTransitionManager>(); }

    Engine engine;
    std::vector<std::string> errors;

private:
    Log::Sink previous_;
};

}  // namespace jorvel::test
