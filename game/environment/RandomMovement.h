#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace jorvel {

// Drifts gently around where it started, along smooth noise; every copy on its own path.
class RandomMovement final : public Component {
    JORVEL_COMPONENT(RandomMovement)

    void Visit(FieldVisitor& visitor) override;

    Vector3 _movementRange = Vector3::one();
    float _frequency = 1.0f;
    Vector3 _originalPosition;
    float _randomTimeOffset = 0.0f;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace jorvel
