/*
 * Shakes its own transform by giving it random local offsets at intervals, then puts it back to
 * rest. StartShake runs as a routine, stores its settings in the fields that ShakeCamera reads,
 * and checks the clock once per frame.
 */
#include "game/camera/CameraShake.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(CameraShake)

void CameraShake::Visit(FieldVisitor& visitor) {
    visitor.Field("_shakeFrequency", _shakeFrequency);
    visitor.Field("_rotationRange", _rotationRange);
    visitor.Field("_positionRange", _positionRange);
}

Routine CameraShake::StartShake(float durationSeconds, float shakeFrequency, float rotationRange,
                                float positionsRange) {
    _shakeFrequency = shakeFrequency;
    _rotationRange = rotationRange;
    _positionRange = positionsRange;
    float start = Time::time();
    float nextShake = start + _shakeFrequency;
    ShakeCamera();
    while (true) {
        co_await NextFrame{};
        // Tested before the next jolt, so none falls on the final frame.
        if (Time::time() - start >= durationSeconds) break;
        if (Time::time() >= nextShake) {
            ShakeCamera();
            // Advances from the planned time, not the current one, so late frames do not stretch
            // the rhythm.
            nextShake += _shakeFrequency;
        }
    }
    RestoreCamera();
}

void CameraShake::ShakeCamera() {
    auto jitter = [](float range) { return Random::Range(-range, range); };
    transform().SetLocalRotation(
        Quaternion::Euler(jitter(_rotationRange), jitter(_rotationRange), jitter(_rotationRange)));
    transform().SetLocalPosition({jitter(_positionRange), jitter(_positionRange), jitter(_positionRange)});
}

// Rest is the local origin, so another pose set on this transform is lost.
void CameraShake::RestoreCamera() {
    transform().SetLocalRotation(Quaternion::identity());
    transform().SetLocalPosition(Vector3::zero());
}

}  // namespace jorvel
