/*
 * On awaking, scatters copies of randomly chosen templates in a ring around this object, as its
 * children. Each copy gets its own radius, angle and height, and is given this transform as the
 * target it turns away from. Without templates nothing is spawned.
 */
#include "game/environment/DynamicBackgroundSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/serialize/Prefab.h"
#include "game/environment/DynamicBackground.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(DynamicBackgroundSpawner)

void DynamicBackgroundSpawner::Awake() {
    if (_models.empty()) return;
    const float amount = Random::Range(_minAmount, _maxAmount);
    // A fractional amount rounds up: 3.2 runs for counts 0 to 3, giving four passes.
    for (int count = 0; static_cast<float>(count) < amount; ++count) {
        const auto& model = _models[static_cast<std::size_t>(Random::Range(0, static_cast<int>(_models.size())))];
        // An empty entry still uses up its pass, so fewer copies may appear.
        if (!model) continue;
        GameObject& copy = Instantiate(*model, transform());
        const float radius = Random::Range(_minRadius, _maxRadius);
        const float angle = Random::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
        const float height = Random::Range(_minHeight, _maxHeight);
        // Polar to local coordinates around the vertical axis: radius 10 at 90 degrees lands at
        // about (0, height, 10).
        copy.transform().SetLocalPosition({radius * Mathf::Cos(angle), height, radius * Mathf::Sin(angle)});
        if (DynamicBackground* shape = copy.GetComponent<DynamicBackground>()) shape->SetLookAtTarget(transform());
        else Log::Error("The background template " + copy.name() + " has no DynamicBackground");
    }
}

void DynamicBackgroundSpawner::Visit(FieldVisitor& visitor) {
    visitor.Field("_models", _models);
    visitor.Field("_minRadius", _minRadius);
    visitor.Field("_maxRadius", _maxRadius);
    visitor.Field("_minHeight", _minHeight);
    visitor.Field("_maxHeight", _maxHeight);
    visitor.Field("_minAmount", _minAmount);
    visitor.Field("_maxAmount", _maxAmount);
}

}  // namespace jorvel
