/*
 * Declares a component that keeps the progress on display apart from the progress requested, so
 * that a tween can carry one toward the other.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace jorvel {

class RectTransform;
class Text;

// A percentage bar with its text, and objects shown once it is full.
class ProgressUI final : public Component {
    JORVEL_COMPONENT(ProgressUI)

    static constexpr float ProgressTweenSeconds = 3.0f;

    void SetProgress(float progress, float delay);
    void ShowProgress(float progress);
    void ChangeProgressMeter(float progress);
    void ChangeProgressText(const std::string& text);
    void ToggleShowOnCompleteObjects(bool show);

    void Visit(FieldVisitor& visitor) override;

    Ref<RectTransform> _parentContainer;
    Ref<RectTransform> _progressBackground;
    Ref<Text> _progressText;
    std::vector<Ref<GameObject>> _showOnCompete;
    float _startProgress = 0.0f;
    // What Update draws each frame; the tween from SetProgress reads its starting point here and
    // writes each new value back.
    float _visibleProgress = 0.0f;

protected:
    void Update() override;
};

}  // namespace jorvel
