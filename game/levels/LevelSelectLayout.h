#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/levels/SceneTransitionManager.h"
#include "game/levels/WorldType.h"

namespace jorvel {

class GameObject;
class Prefab;
struct LevelData;

// Builds a hub's path from the catalogue when the hub wakes, so that a world's hub grows with its
// levels. The path is a staircase of corners, alternately one step right and one step forward;
// stop blocks hold the player at every corner in both directions and a floor under each. A level's
// block floats above a corner reached by a step right (move up to enter it). A lock bars a corner
// reached by a step forward after every group of levels (and at the end of the path), with a focus
// box on the cell before it; a secret hides in a pocket behind the start, and any further ones float
// above bare corners (reached by a step forward, with no level or lock), found by moving up. A last lock closes the path
// after the hub's levels. Worlds are stacked, each one's hub below the one before: behind the last lock
// lie a landing and, a step on, the way down to the next world's hub; above the start hangs the way up
// to the previous one (move up into it, as into a level); a label over each names the world it leads to.
// A player coming down drops onto the first corner ahead of the start; one coming back up rises into
// the landing.
class PlayerSpawnManager;
class LevelSelectLayout final : public Component {
    JORVEL_COMPONENT(LevelSelectLayout)

    // The corner after `step` moves from the start.
    Vector3 Corner(int step) const;
    // The way the step-th move goes: right for odd steps, forward for even ones.
    static Vector3 StepDirection(int step);
    // Whether this hub lists the level.
    bool Shows(const LevelData& level) const;

    void Visit(FieldVisitor& visitor) override;

    WorldType _worldType = WorldType::Mountain;
    // The demo hub lists the levels marked for the demo, of any world.
    bool _demoHub = false;
    std::shared_ptr<Prefab> _levelBlockPrefab;
    std::shared_ptr<Prefab> _stopBlockPrefab;
    std::shared_ptr<Prefab> _floorBlockPrefab;
    std::shared_ptr<Prefab> _lockPrefab;
    std::shared_ptr<Prefab> _secretPrefab;
    int _levelsPerGroup = 3;
    int _stepLength = 3;
    // A lock asks for the normal levels listed before it, less this many.
    int _levelsForgivenPerLock = 1;
    std::string _lockIdPrefix;
    std::string _secretId;
    std::vector<std::string> _raisedSecretIds;
    std::shared_ptr<Prefab> _wayPrefab;
    // Hubs of the neighbouring worlds; none when empty.
    std::string _hubAbove;
    std::string _hubBelow;
    // The levels' names turn this far round, to face the hub's camera.
    float _labelYaw = 0.0f;
    // The focus boxes before the locks bring the camera this close.
    float _lockFocusZoom = -11.0f;

protected:
    void Awake() override;

private:
    GameObject* Place(const std::shared_ptr<Prefab>& prefab, Vector3 position, const std::string& name);
    void PlaceCorner(int step, bool floored = true);
    void PlaceLock(int step, int number, int required);
    void PlaceSecret();
    void PlaceRaisedSecrets(const std::vector<int>& bareSteps, bool listsLevels);
    void PlaceWay(Vector3 cell, Vector3 stop, const std::string& hub, SceneTransitionManager::TransitionEvent towards,
                  Quaternion rotation, const std::string& name);
    void PlaceWays(int landing, PlayerSpawnManager* spawns);
};

}  // namespace jorvel
