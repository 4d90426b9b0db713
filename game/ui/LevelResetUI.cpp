/*
 * Shows how long the reset control has been held as a filling circle. Input action and touch
 * events lead to the same pair, StartReseting and EndReseting, which set the start time and the
 * running flag. Update derives the progress from the clock instead of adding up frames, and passes
 * it through a curve to the icon. This class only draws the progress; the reset itself is not
 * triggered here.
 */
#include "game/ui/LevelResetUI.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "game/core/FieldAdapters.h"
#include "game/input/TouchInputManager.h"
#include "game/ui/WorldUIFadeToggle.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(LevelResetUI)

void LevelResetUI::Start() {
    if (InputAction* reset = _resetLevelActionReference.Resolve()) {
        connections_.emplace_back(reset->started.Connect([this](const InputAction::CallbackContext& c) { NotifyStartReseting(c); }));
        connections_.emplace_back(reset->canceled.Connect([this](const InputAction::CallbackContext& c) { NotifyEndReseting(c); }));
    }
    if (TouchInputManager* touch = TouchInputManager::Instance()) {
        connections_.emplace_back(touch->OnResetLevelStart.Connect([this] { StartReseting(); }));
        connections_.emplace_back(touch->OnResetLevelEnd.Connect([this] { EndReseting(); }));
    }
}

// Dropping the connections ends the callbacks, which capture this and must not outlive the
// component.
void LevelResetUI::OnDestroy() { connections_.clear(); }

void LevelResetUI::StartReseting() {
    _isCurrentlyReseting = true;
    // Each new press starts again from zero, as all progress is measured from this moment.
    _timeStartReseting = Time::WallClock();
}

double LevelResetUI::ResetingDurationInSec() const { return Time::WallClock() - _timeStartReseting; }

float LevelResetUI::CircleProgress() const {
    // A duration of zero or less counts as a full circle, which also avoids dividing by zero.
    if (_circleProgressDuration <= 0.0f) return 1.0f;
    // With a delay of 0.5 s and a duration of 1 s, a hold of 1 s gives 0.5 and one of 1.5 s or
    // more gives 1; during the delay the value is negative and clamps to 0.
    return Mathf::Clamp01(static_cast<float>((ResetingDurationInSec() - _startDelay) / _circleProgressDuration));
}

void LevelResetUI::Update() {
    // A press no longer than the start delay never brings up the circle.
    if (!_isCurrentlyReseting || ResetingDurationInSec() <= _startDelay) return;
    if (_uiFadeToggle) _uiFadeToggle->ToggleShow(true);
    if (_reloadIcon) _reloadIcon->fillAmount = _circleProgressAnimationCurve.Evaluate(CircleProgress());
}

void LevelResetUI::EndReseting() {
    // A full circle stays while the level reloads.
    if (CircleProgress() >= 1.0f) return;
    _isCurrentlyReseting = false;
    if (_uiFadeToggle) _uiFadeToggle->ToggleShow(false);
}

void LevelResetUI::Visit(FieldVisitor& visitor) {
    visitor.Field("_reloadIcon", _reloadIcon);
    visitor.Field("_circleProgressDuration", _circleProgressDuration);
    visitor.Field("_startDelay", _startDelay);
    visitor.Field("_uiFadeToggle", _uiFadeToggle);
    visitor.Field("_circleProgressAnimationCurve", _circleProgressAnimationCurve);
    VisitTimestamp(visitor, "_timeStartReseting", _timeStartReseting);
    visitor.Field("_isCurrentlyReseting", _isCurrentlyReseting);
    visitor.Field("_resetLevelActionReference", _resetLevelActionReference);
}

}  // namespace jorvel
