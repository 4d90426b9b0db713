/*
 * On start, asks the level manager for the current level and activates the content object assigned
 * to that level's world. It does not deactivate the others, so they keep whatever state the scene
 * gave them.
 */
#include "game/levels/LevelTypeActivator.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/levels/LevelManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(LevelTypeActivator)

void LevelTypeActivator::Start() {
    const LevelManager* levels = LevelManager::Instance();
    const LevelData* level = levels ? levels->CurrentLevel() : nullptr;
    if (!level) return;
    Ref<GameObject> content;
    switch (level->WorldTypeItExistIn) {
    case WorldType::Desert: content = _desertContent; break;
    case WorldType::Forest: content = _forestContent; break;
    case WorldType::Mountain: content = _mountainContent; break;
    // Ascend, Descend and Other leave the reference empty, so nothing is switched on.
    default: break;
    }
    if (content) content->SetActive(true);
}

void LevelTypeActivator::Visit(FieldVisitor& visitor) {
    visitor.Field("_mountainContent", _mountainContent);
    visitor.Field("_forestContent", _forestContent);
    visitor.Field("_desertContent", _desertContent);
}

}  // namespace jorvel
