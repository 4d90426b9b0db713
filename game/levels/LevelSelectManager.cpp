#include "game/levels/LevelSelectManager.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/levels/LevelSelectEventQueue.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(LevelSelectManager)

void LevelSelectManager::OnDestroy() {
    NumberOfCompletedLevels = 0;
    LevelSelectEventQueue::ClearQueue();
}

void LevelSelectManager::Visit(FieldVisitor& visitor) { visitor.Field("NumberOfCompletedLevels", NumberOfCompletedLevels); }

}  // namespace jorvel
