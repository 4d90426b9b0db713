#pragma once

#include "engine/core/Component.h"

namespace jorvel {

class ModelRandomizer;
class Renderer;

// Dresses its block in the surface of the world the player is in: the mountain, forest, desert or
// dark models, the generic ones elsewhere and under another block. The surface covers the block's
// own model, which is switched off so that it costs nothing.
class WorldSurface final : public Component {
    JORVEL_COMPONENT(WorldSurface)

    void Visit(FieldVisitor& visitor) override;

    Ref<ModelRandomizer> _modelRandomizer;
    // The block's own model; its parent's renderer when not set.
    Ref<Renderer> _blockModelRenderer;
    float _minHeightForSurfaceToBeShown = 1.0f;

protected:
    void Start() override;
};

}  // namespace jorvel
