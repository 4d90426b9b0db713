#pragma once

#include <string>

#include "game/core/BlockBase.h"

namespace jorvel {

struct LevelData;

// One level's entry in a hub: which level it stands for and where a player coming back from that
// level is put beside it.
class LevelBlock final : public BlockBase {
    JORVEL_COMPONENT(LevelBlock)

    // The catalogue entry of _levelToLoad in the active list, or none.
    const LevelData* LevelToLoad() const;
    // Its position in that list, -1 when it is not there.
    int LevelIndex() const;
    Vector3 SpawnDirection() const { return _spawnDirection; }
    // Zero: any landable direction is chosen for the player.
    Vector3 SpawnLookDirection() const { return _spawnLookDirection; }

    void Visit(FieldVisitor& visitor) override;

    std::string _levelToLoad;
    Vector3 _spawnDirection;
    Vector3 _spawnLookDirection;
};

}  // namespace jorvel
