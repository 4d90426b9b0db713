/*
 * Moves an object around its starting local position by sampling smooth noise over time. Awake
 * records the centre and a random time offset, and Update builds each position afresh from them,
 * so errors do not add up and any other write to the local position is overwritten.
 */
#include "game/environment/RandomMovement.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Perlin.h"
#include "engine/math/Random.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(RandomMovement)

namespace {
constexpr float kMaxTimeOffset = 10000.0f;
}  // namespace

void RandomMovement::Awake() {
    _randomTimeOffset = Random::Range(0.0f, kMaxTimeOffset);
    _originalPosition = transform().localPosition();
}

void RandomMovement::Update() {
    const float s = (Time::timeSinceLevelLoad() + _randomTimeOffset) * _frequency;
    // Separate noise rows keep the axes from moving together. Taking off 0.5 centres values of 0
    // to 1, so a range of 1 reaches half a unit either way.
    const Vector3 noise(Perlin::Noise(s, 0.0f) - 0.5f, Perlin::Noise(s, 10.0f) - 0.5f, Perlin::Noise(s, 20.0f) - 0.5f);
    transform().SetLocalPosition(_originalPosition + Vector3::Scale(noise, _movementRange));
}

void RandomMovement::Visit(FieldVisitor& visitor) {
    visitor.Field("_movementRange", _movementRange);
    visitor.Field("_frequency", _frequency);
    visitor.Field("_originalPosition", _originalPosition);
    visitor.Field("_randomTimeOffset", _randomTimeOffset);
}

}  // namespace jorvel
