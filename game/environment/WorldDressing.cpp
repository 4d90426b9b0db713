/*
 * At start, asks the scene's world tracker which world is being played and activates the one
 * object assigned to it. The other dressings are left as they are, so they have to be inactive
 * beforehand for just one to show.
 */
#include "game/environment/WorldDressing.h"

#include "engine/core/FindObjects.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/levels/WorldTypeManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(WorldDressing)

WorldType WorldDressing::CurrentWorld() {
    const WorldTypeManager* tracker = FindObjectOfType<WorldTypeManager>();
    // Without a tracker in the scene, the dressing for Other is used.
    return tracker ? tracker->CalculateCurrentWorldType() : WorldType::Other;
}

Ref<GameObject> WorldDressing::DressingFor(WorldType world) const {
    switch (world) {
        case WorldType::Mountain: return _mountainDressing;
        case WorldType::Forest: return _forestDressing;
        case WorldType::Desert: return _desertDressing;
        case WorldType::Ascend: return _ascendDressing;
        case WorldType::Descend: return _descendDressing;
        case WorldType::Other: return _otherDressing;
    }
    // Reached only by a value outside the listed worlds. The empty reference makes Start do
    // nothing, just as an unassigned dressing does.
    return {};
}

void WorldDressing::Start() {
    if (const Ref<GameObject> dressing = DressingFor(CurrentWorld())) dressing->SetActive(true);
}

void WorldDressing::Visit(FieldVisitor& visitor) {
    visitor.Field("_mountainDressing", _mountainDressing);
    visitor.Field("_forestDressing", _forestDressing);
    visitor.Field("_desertDressing", _desertDressing);
    visitor.Field("_ascendDressing", _ascendDressing);
    visitor.Field("_descendDressing", _descendDressing);
    visitor.Field("_otherDressing", _otherDressing);
}

}  // namespace jorvel
