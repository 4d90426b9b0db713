#include "game/blocks/LevelBlock.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/levels/LevelManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(LevelBlock)

const LevelData* LevelBlock::LevelToLoad() const {
    const LevelManager* levels = LevelManager::Instance();
    return levels ? levels->TryGetLevelDataFromSceneName(_levelToLoad) : nullptr;
}

int LevelBlock::LevelIndex() const {
    const LevelData* level = LevelToLoad();
    return level ? LevelManager::Instance()->IndexFromLevelData(*level) : -1;
}

void LevelBlock::Visit(FieldVisitor& visitor) {
    BlockBase::Visit(visitor);
    visitor.Field("_levelToLoad", _levelToLoad);
    visitor.Field("_spawnDirection", _spawnDirection);
    visitor.Field("_spawnLookDirection", _spawnLookDirection);
}

}  // namespace jorvel
