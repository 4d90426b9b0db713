#pragma once

#include "engine/core/Component.h"

namespace jorvel {

class ModelRandomizer;

// Dresses its block in the surface of the world the player is in: the mountain, forest, desert or
// dark models, the generic ones elsewhere and under another block.
class WorldSurface final : public Component {
    JORVEL_COMPONENT(WorldSurface)

    void Visit(FieldVisitor& visitor) override;

    Ref<ModelRandomizer> _modelRandomizer;
    float _minHeightForSurfaceToBeShown = 1.0f;

protected:
    void Start() override;
};

}  // namespace jorvel
