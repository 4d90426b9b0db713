#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionReference.h"
#include "engine/math/AnimationCurve.h"

namespace jorvel {

class Image;
class WorldUIFadeToggle;

// A circle that fills while the reset button is held; full, it stays until the level reloads.
class LevelResetUI final : public Component {
    JORVEL_COMPONENT(LevelResetUI)

    void StartReseting();
    void EndReseting();
    void NotifyStartReseting(const InputAction::CallbackContext&) { StartReseting(); }
    void NotifyEndReseting(const InputAction::CallbackContext&) { EndReseting(); }
    double ResetingDurationInSec() const;
    // 0..1 from the end of the start delay to a full circle.
    float CircleProgress() const;

    void Visit(FieldVisitor& visitor) override;

    Ref<Image> _reloadIcon;
    float _circleProgressDuration = 1.0f;
    float _startDelay = 0.0f;
    Ref<WorldUIFadeToggle> _uiFadeToggle;
    AnimationCurve _circleProgressAnimationCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    double _timeStartReseting = 0.0;
    bool _isCurrentlyReseting = false;
    InputActionReference _resetLevelActionReference;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<ScopedConnection> connections_;
};

}  // namespace jorvel
