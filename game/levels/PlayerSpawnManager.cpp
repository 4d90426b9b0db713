/*
 * Turns the last entry of the transition history into the player's way into the scene. LevelBelow
 * and LevelAbove put the player beside the current level's block, the two level select events use
 * a spawn location above or below, and Other or an empty history starts no placement. Each
 * placement is a routine that positions the player, waits, and then hands over a direction to move
 * in. _spawnsRunning counts the routines in progress, and Activity is told the game is busy while
 * it is above zero.
 */
#include "game/levels/PlayerSpawnManager.h"

#include "engine/core/Activity.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/blocks/LevelBlock.h"
#include "game/core/Player.h"
#include "game/core/PlayerMovementManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/SceneTransitionManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(PlayerSpawnManager)

namespace {

using TransitionEvent = SceneTransitionManager::TransitionEvent;

const bool busyRegistered = Activity::RegisterBusyCheck(
    [] { return AnyObjectOfType<PlayerSpawnManager>([](const PlayerSpawnManager& s) { return s.IsSpawning(); }); });

}  // namespace

void PlayerSpawnManager::Start() {
    _sceneTransitionManager = Ref(FindObjectOfType<SceneTransitionManager>());
    _levelManager = Ref(FindObjectOfType<LevelManager>());
    TransitionEvent last = TransitionEvent::Other;
    // The history is tested for being empty first because back() on an empty container is
    // undefined.
    if (_sceneTransitionManager && !_sceneTransitionManager->EventHistory().empty())
        last = _sceneTransitionManager->EventHistory().back();
    switch (last) {
    case TransitionEvent::LevelBelow:
    case TransitionEvent::LevelAbove: SpawnAtCurrentLevelBlock(); break;
    // Entering from above means starting at the upper location and moving down; the next case
    // mirrors it.
    case TransitionEvent::LevelSelectBelow: StartRoutine(Drop(_fromAboveSpawnLocation, Vector3::down())); break;
    case TransitionEvent::LevelSelectAbove: StartRoutine(Drop(_fromBelowSpawnLocation, Vector3::up())); break;
    case TransitionEvent::Other: break;
    }
}

void PlayerSpawnManager::SpawnAtCurrentLevelBlock() {
    // Outside the catalogue there is no level just left; a block naming an unknown level is no match.
    if (!_levelManager || !_levelManager->CurrentLevel()) return;
    const int current = _levelManager->CurrentLevelIndex();
    // The loop does not stop at the first match. Each matching block starts its own routine on the
    // same player, so a scene should hold one block per level.
    for (LevelBlock* block : FindObjectsOfType<LevelBlock>())
        if (block->LevelIndex() == current)
            StartRoutine(SpawnAtLevelBlock(block->transform().position(), block->SpawnDirection(),
                                           block->SpawnLookDirection()));
}

// The extras are set to exactly the player's position; an earlier offset between them and the
// player is not kept.
void PlayerSpawnManager::MovePlayerAndExtras(Vector3 position) {
    if (_player) _player->transform().SetPosition(position);
    for (const Ref<GameObject>& extra : _extraObjectsToMove)
        if (extra) extra->transform().SetPosition(position);
}

Routine PlayerSpawnManager::SpawnAtLevelBlock(Vector3 blockPosition, Vector3 spawnDirection, Vector3 lookDirection) {
    // A counter rather than a flag, so that overlapping routines keep IsSpawning true until the
    // last one ends. Every path that raises it must also lower it.
    ++_spawnsRunning;
    const Vector3 direction = spawnDirection.normalized();
    // The normalized direction makes this one unit from the block's position, whatever length was
    // given: a block at (4, 0, 2) with spawn direction (0, 0, 3) puts the player at (4, 0, 3).
    MovePlayerAndExtras(blockPosition + direction);
    co_await Seconds{LevelBlockSettleDelay};
    if (_player) _player->MovePlayerToDirection(direction, true);
    co_await Seconds{LevelBlockLookDelay};
    if (PlayerMovementManager* movement = _player ? _player->MovementManager() : nullptr) {
        // The limit applies to the squared length, so a look direction shorter than 0.00001 counts
        // as unset and the movement manager picks a landable direction instead.
        if (lookDirection.sqrMagnitude() < 1e-10f) movement->ChangeDirectionToAnyLandable();
        else movement->ChangeDirection(lookDirection);
    }
    --_spawnsRunning;
}

// The location is taken by value, so the routine keeps its own Ref across the wait. Without a
// location the player is not repositioned but is still sent moving after the delay.
Routine PlayerSpawnManager::Drop(Ref<GameObject> location, Vector3 direction) {
    ++_spawnsRunning;
    if (location) MovePlayerAndExtras(location->transform().position());
    co_await Seconds{DropDelay};
    if (_player) _player->MovePlayerToDirection(direction, false);
    --_spawnsRunning;
}

void PlayerSpawnManager::Visit(FieldVisitor& visitor) {
    visitor.Field("_player", _player);
    visitor.Field("_extraObjectsToMove", _extraObjectsToMove);
    visitor.Field("_fromAboveSpawnLocation", _fromAboveSpawnLocation);
    visitor.Field("_fromBelowSpawnLocation", _fromBelowSpawnLocation);
    visitor.Field("_sceneTransitionManager", _sceneTransitionManager);
    visitor.Field("_levelManager", _levelManager);
    visitor.Field("_spawnsRunning", _spawnsRunning);
}

}  // namespace jorvel
