#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace jorvel {

class Prefab;

// Scatters copies of background shapes on a ring around itself when it wakes.
class DynamicBackgroundSpawner final : public Component {
    JORVEL_COMPONENT(DynamicBackgroundSpawner)

    void Visit(FieldVisitor& visitor) override;

    // Templates whose root carries a DynamicBackground.
    std::vector<std::shared_ptr<Prefab>> _models;
    float _minRadius = 35.0f;
    float _maxRadius = 50.0f;
    float _minHeight = -10.0f;
    float _maxHeight = 10.0f;
    float _minAmount = 5.0f;
    float _maxAmount = 10.0f;

protected:
    void Awake() override;
};

}  // namespace jorvel
