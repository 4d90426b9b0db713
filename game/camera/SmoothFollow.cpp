/*
 * Each Update scales the followed position plus offset into a goal, moves the object one spring
 * step towards it and checks for arrival. _velocity carries the motion from one frame to the next,
 * so it must persist between steps. Without an object to follow, Update does nothing.
 */
#include "game/camera/SmoothFollow.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(SmoothFollow)

namespace {

constexpr float kArrivalDistance = 0.1f;

// The vector form of the critically damped spring: the speed cap limits the whole step, not each axis.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    // Keeps the division below from hitting zero when the smooth time is 0 or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A polynomial approximation of exp(-x), which stays between 0 and 1 for any non-negative time
    // step.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Caps the distance the spring sees: with a smooth time and maximum speed of 10 each, at most
    // 100 units count. The direction is kept.
    if (change.sqrMagnitude() > maxChange * maxChange) change = change.normalized() * maxChange;
    target = current - change;
    Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 result = target + (change + temp) * decay;
    // Never overshoot the target.
    if (Vector3::Dot(originalTarget - current, result - originalTarget) > 0.0f) {
        // Velocity is dropped with the overshoot, or the next step would carry on past the target.
        result = originalTarget;
        velocity = Vector3::zero();
    }
    return result;
}

}  // namespace

void SmoothFollow::Visit(FieldVisitor& visitor) {
    visitor.Field("_objectToFollow", _objectToFollow);
    visitor.Field("_smoothAmount", _smoothAmount);
    visitor.Field("_maxSpeed", _maxSpeed);
    visitor.Field("_followVectorMultiplier", _followVectorMultiplier);
    visitor.Field("_followOffset", _followOffset);
    visitor.Field("_velocity", _velocity);
}

Vector3 SmoothFollow::TargetPosition() const {
    return _objectToFollow ? _objectToFollow->position() + _followOffset : _followOffset;
}

// Replaces a pending callback without calling it. _velocity is kept, so the motion does not
// restart from rest.
void SmoothFollow::ChangeObjectToFollow(Transform* newObjectToFollow, std::function<void()> onReachedTarget) {
    _objectToFollow = newObjectToFollow;
    _onReachedTarget = std::move(onReachedTarget);
}

void SmoothFollow::Update() {
    if (!_objectToFollow) return;
    // The multiplier scales the goal itself, offset included: a component of 0 pulls that axis
    // towards coordinate 0 instead of leaving it where it is.
    Vector3 goal = Vector3::Scale(TargetPosition(), _followVectorMultiplier);
    Vector3 position =
        SmoothDamp(transform().position(), goal, _velocity, _smoothAmount, _maxSpeed, Time::deltaTime());
    transform().SetPosition(position);
    if (_onReachedTarget && Vector3::Distance(position, goal) < kArrivalDistance) {
        // Cleared first: the callback may set the next one.
        auto onReachedTarget = std::move(_onReachedTarget);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly.
        _onReachedTarget = nullptr;
        onReachedTarget();
    }
}

}  // namespace jorvel
