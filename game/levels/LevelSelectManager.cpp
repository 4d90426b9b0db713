/*
 * Ties the shared event queue to the lifetime of one hub. On start it filters out completions that
 * no block here claims; on destruction it empties the queue and zeroes the tick count.
 */
#include "game/levels/LevelSelectManager.h"

#include <algorithm>

#include "engine/core/FindObjects.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/blocks/LevelBlock.h"
#include "game/blocks/LevelBlockCompletedEvent.h"
#include "game/levels/LevelSelectEventQueue.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(LevelSelectManager)

void LevelSelectManager::Start() { DropUnclaimedEvents(); }

void LevelSelectManager::DropUnclaimedEvents() {
    const std::vector<LevelBlock*> blocks = FindObjectsOfType<LevelBlock>();
    // Only completion events are judged: for an item of another kind the cast gives null, so it
    // stays queued.
    auto unclaimed = [&](const std::shared_ptr<LevelSelectEventQueue::Item>& item) {
        const auto* completion = dynamic_cast<const LevelBlockCompletedEvent*>(item.get());
        return completion && std::none_of(blocks.begin(), blocks.end(), [&](const LevelBlock* block) {
                   return block->_levelToLoad == completion->Level.SceneName;
               });
    };
    auto& queue = LevelSelectEventQueue::Queue;
    // remove_if keeps the survivors in arrival order, which matters because FirstItemOfType looks
    // only at the head.
    queue.erase(std::remove_if(queue.begin(), queue.end(), unclaimed), queue.end());
}

void LevelSelectManager::OnDestroy() {
    NumberOfCompletedLevels = 0;
    LevelSelectEventQueue::ClearQueue();
}

void LevelSelectManager::Visit(FieldVisitor& visitor) { visitor.Field("NumberOfCompletedLevels", NumberOfCompletedLevels); }

}  // namespace jorvel
