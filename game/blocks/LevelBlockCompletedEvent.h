#pragma once

#include "game/levels/LevelData.h"
#include "game/levels/LevelSelectEventQueue.h"

namespace jorvel {

// Queued when a level is completed for the first time; its level block in the hub plays the checkbox.
struct LevelBlockCompletedEvent final : LevelSelectEventQueue::Item {
    explicit LevelBlockCompletedEvent(LevelData level) : Level(std::move(level)) {}
    LevelData Level;
};

}  // namespace jorvel
