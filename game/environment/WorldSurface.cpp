/*
 * Picks the surface models for the current world once at start-up and then hides the block model
 * they cover. WorldDressing supplies the world, and a ModelRandomizer does the actual showing.
 */
#include "game/environment/WorldSurface.h"

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/environment/ModelRandomizer.h"
#include "game/environment/WorldDressing.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(WorldSurface)

void WorldSurface::Start() {
    if (!_modelRandomizer) _modelRandomizer = GetComponent<ModelRandomizer>();
    // With no randomizer there is no surface to show, so leaving here also keeps the block's own
    // model visible.
    if (!_modelRandomizer) return;
    ModelRandomizer& surface = *_modelRandomizer;
    const float height = _minHeightForSurfaceToBeShown;
    switch (WorldDressing::CurrentWorld()) {
        case WorldType::Mountain: surface.ShowMountainModels(height); break;
        case WorldType::Forest: surface.ShowForestModels(height); break;
        case WorldType::Desert: surface.ShowDesertModels(height); break;
        case WorldType::Descend: surface.ShowDarkModels(height); break;
        // The generic models take no height, so _minHeightForSurfaceToBeShown has no effect in
        // these two worlds.
        case WorldType::Ascend:
        case WorldType::Other: surface.ShowGenericModels(); break;
    }
    // A block at the root of the scene has no parent, and then nothing is hidden.
    if (!_blockModelRenderer)
        if (Transform* parent = transform().parent()) _blockModelRenderer = parent->gameObject().GetComponent<Renderer>();
    if (_blockModelRenderer) _blockModelRenderer->SetEnabled(false);
}

void WorldSurface::Visit(FieldVisitor& visitor) {
    visitor.Field("_modelRandomizer", _modelRandomizer);
    visitor.Field("_blockModelRenderer", _blockModelRenderer);
    visitor.Field("_minHeightForSurfaceToBeShown", _minHeightForSurfaceToBeShown);
}

}  // namespace jorvel
