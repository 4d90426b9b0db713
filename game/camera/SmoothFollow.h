#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace jorvel {

// Moves its object after a target with critically damped smoothing; can report the arrival once.
class SmoothFollow final : public Component {
    JORVEL_COMPONENT(SmoothFollow)

    Vector3 TargetPosition() const;
    // Either may be empty: no target stands still, no callback reports nothing.
    void ChangeObjectToFollow(Transform* newObjectToFollow, std::function<void()> onReachedTarget);

    void Visit(FieldVisitor& visitor) override;

    Ref<Transform> _objectToFollow;
    float _smoothAmount = 10.0f;
    float _maxSpeed = 10.0f;
    Vector3 _followVectorMultiplier = Vector3::one();
    Vector3 _followOffset;
    Vector3 _velocity;
    std::function<void()> _onReachedTarget;

protected:
    void Update() override;
};

}  // namespace jorvel
