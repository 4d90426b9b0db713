#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace jorvel {

// A short random jitter of its object's local pose, which rests at the local identity between shakes.
class CameraShake final : public Component {
    JORVEL_COMPONENT(CameraShake)

    // Run by the caller as one of its routines.
    Routine StartShake(float durationSeconds, float shakeFrequency, float rotationRange, float positionsRange);
    void ShakeCamera();
    void RestoreCamera();

    void Visit(FieldVisitor& visitor) override;

    float _shakeFrequency = 0.1f;
    float _rotationRange = 5.0f;
    float _positionRange = 1.0f;
};

}  // namespace jorvel
