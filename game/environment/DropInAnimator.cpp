/*
 * Start shifts the object away from its rest position, and the DropIn routine waits for the delay
 * and then tweens it back.
 */
#include "game/environment/DropInAnimator.h"

#include "engine/core/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/tween/Tweens.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(DropInAnimator)

void DropInAnimator::Start() {
    if (!_objectToAnimate) return;
    Transform& moved = _objectToAnimate->transform();
    // Read before the shift, since this is the tween's end point. A rest of (0, 2, 0) with an
    // offset of (0, 10, 0) starts the object at (0, 12, 0).
    _originalPosition = moved.position();
    moved.SetPosition(_originalPosition + _animationStartPosition);
    StartRoutine(DropIn());
}

Routine DropInAnimator::DropIn() {
    co_await Seconds{_startOffset};
    // The object may have been destroyed during the wait.
    if (!_objectToAnimate) co_return;
    if (_activateOnAnimation) _objectToAnimate->SetActive(true);
    Tweens::Move(_objectToAnimate->transform(), _originalPosition, _duration).SetEase(Ease::OutExpo);
}

void DropInAnimator::Visit(FieldVisitor& visitor) {
    visitor.Field("_objectToAnimate", _objectToAnimate);
    visitor.Field("_startOffset", _startOffset);
    visitor.Field("_duration", _duration);
    visitor.Field("_animationStartPosition", _animationStartPosition);
    visitor.Field("_activateOnAnimation", _activateOnAnimation);
    visitor.Field("_originalPosition", _originalPosition);
}

}  // namespace jorvel
