/*
 * Shows and hides an animated panel by choosing one of four animator states and the point to start
 * it from. ToggleShow does the work, MarkAsComplete goes through it for a last hide, and Start
 * snaps to the hidden pose unless _showAtStart is set.
 */
#include "game/ui/WorldUIFadeToggle.h"

#include "engine/math/Mathf.h"
#include "engine/render/Animator.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(WorldUIFadeToggle)

void WorldUIFadeToggle::ToggleShow(bool shouldShow) {
    if (shouldShow == _isVisible || _completed || !_animator) return;
    const float reached = Mathf::Clamp01(_animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
    // An animation still running in the other direction is played backwards from where it is.
    const bool turnRound = reached < 1.0f && !_lastAnimationWasReverse;
    const char* state = shouldShow ? (turnRound ? "HideReverse" : "Show") : (turnRound ? "ShowReverse" : "Hide");
    // Hiding at 0.3 of Show starts ShowReverse at 0.7; after a finished animation the start is 0.
    _animator->Play(state, 0, 1.0f - reached);
    _lastAnimationWasReverse = turnRound;
    _isVisible = shouldShow;
}

void WorldUIFadeToggle::MarkAsComplete() {
    // ToggleShow returns early once _completed is set, so the hide has to come first.
    ToggleShow(false);
    _completed = true;
}

void WorldUIFadeToggle::Start() {
    if (!_showAtStart && _animator) _animator->Play("Hide", 0, 1.0f);
}

void WorldUIFadeToggle::Visit(FieldVisitor& visitor) {
    visitor.Field("_animator", _animator);
    visitor.Field("_showAtStart", _showAtStart);
    visitor.Field("_lastAnimationWasReverse", _lastAnimationWasReverse);
    visitor.Field("_completed", _completed);
    visitor.Field("_isVisible", _isVisible);
}

}  // namespace jorvel
