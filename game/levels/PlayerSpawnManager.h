#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace jorvel {

class LevelBlock;
class LevelManager;
class Player;
class SceneTransitionManager;

// Places the player when a scene with a player is entered: beside the level block of the level just
// left, dropping in from above or rising from below, as the last transition says.
class PlayerSpawnManager final : public Component {
    JORVEL_COMPONENT(PlayerSpawnManager)

    static constexpr float LevelBlockSettleDelay = 0.75f;
    static constexpr float LevelBlockLookDelay = 0.25f;
    static constexpr float DropDelay = 0.1f;

    bool IsSpawning() const { return _spawnsRunning > 0; }

    void Visit(FieldVisitor& visitor) override;

    Ref<jorvel::Player> _player;
    std::vector<Ref<GameObject>> _extraObjectsToMove;
    Ref<GameObject> _fromAboveSpawnLocation;
    Ref<GameObject> _fromBelowSpawnLocation;
    Ref<SceneTransitionManager> _sceneTransitionManager;
    Ref<LevelManager> _levelManager;
    int _spawnsRunning = 0;

protected:
    void Start() override;

private:
    void SpawnAtCurrentLevelBlock();
    void MovePlayerAndExtras(Vector3 position);
    Routine SpawnAtLevelBlock(Vector3 blockPosition, Vector3 spawnDirection, Vector3 lookDirection);
    Routine Drop(Ref<GameObject> location, Vector3 direction);
};

}  // namespace jorvel
