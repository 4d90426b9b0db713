#include "game/levels/LevelSelectLayout.h"

#include <algorithm>

#include "engine/core/ActivationBatch.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/serialize/Prefab.h"
#include "engine/ui/Text.h"
#include "game/blocks/LevelBlock.h"
#include "game/blocks/LevelLockBlock.h"
#include "game/blocks/SecretBlock.h"
#include "game/camera/CameraFocusBox.h"
#include "game/camera/CameraMovement.h"
#include "game/camera/SmoothFollow.h"
#include "game/core/Player.h"
#include "game/levels/LevelManager.h"
#include "game/levels/PlayerSpawnManager.h"
#include "game/levels/SceneChangeOnCollide.h"
#include "game/levels/WorldTypeManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(LevelSelectLayout)

namespace {

constexpr float kLevelBlockHeight = 2.0f;
// A player arriving from another hub starts this far above or below where it lands.
constexpr float kArrivalDistance = 8.0f;
// The first corner a step forward reaches: no level hangs over it, so a player can drop onto it.
constexpr int kDropCorner = 2;
// A way's label hangs this far above the way or its stop, whichever is higher, as a level's name does
// above its block.
constexpr float kWayLabelHeight = 1.6f;

using TransitionEvent = SceneTransitionManager::TransitionEvent;

GameObject& SpawnLocation(const std::string& name, Vector3 position) {
    GameObject& location = GameObject::Create(name);
    location.transform().SetPosition(position);
    return location;
}

// The world as the ways' labels name it.
const char* WorldTitle(WorldType world) {
    switch (world) {
    case WorldType::Mountain: return "THE MOUNTAIN";
    case WorldType::Forest: return "THE FOREST";
    case WorldType::Desert: return "THE DESERT";
    case WorldType::Ascend: return "THE ASCENT";
    case WorldType::Descend: return "THE DESCENT";
    case WorldType::Other: break;
    }
    return "";
}

// What the label over the way to `hub` says.
std::string WayLabel(const std::string& hub, TransitionEvent towards) {
    const std::string world = WorldTitle(WorldTypeManager::GetWorldTypeFromScene(hub));
    if (world.empty()) return world;
    // The worlds are played downwards, so the way up leads back to one already played.
    return (towards == TransitionEvent::LevelSelectAbove ? "BACK TO " : "TO ") + world;
}

}  // namespace

Vector3 LevelSelectLayout::StepDirection(int step) { return step % 2 == 1 ? Vector3::right() : Vector3::forward(); }

Vector3 LevelSelectLayout::Corner(int step) const {
    Vector3 corner = transform().position();
    for (int s = 1; s <= step; ++s) corner = corner + StepDirection(s) * static_cast<float>(_stepLength);
    return corner;
}

bool LevelSelectLayout::Shows(const LevelData& level) const {
    return _demoHub ? level.DemoMode : !level.DemoMode && level.WorldTypeItExistIn == _worldType;
}

GameObject* LevelSelectLayout::Place(const std::shared_ptr<Prefab>& prefab, Vector3 position, const std::string& name) {
    if (!prefab) {
        Log::Error("The hub layout of " + this->name() + " has no template for " + name);
        return nullptr;
    }
    GameObject& object = Instantiate(*prefab, position, Quaternion::identity());
    object.SetName(name);
    return &object;
}

void LevelSelectLayout::PlaceCorner(int step, bool floored) {
    const Vector3 corner = Corner(step);
    if (floored) Place(_floorBlockPrefab, corner + Vector3::down(), "Floor");
    if (step == 0) return;
    // One stop ends the move onto this corner, one ends the move back onto the corner before.
    Place(_stopBlockPrefab, corner + StepDirection(step), "Stop");
    Place(_stopBlockPrefab, Corner(step - 1) - StepDirection(step), "Stop");
}

void LevelSelectLayout::PlaceLock(int step, int number, int required) {
    const Vector3 corner = Corner(step);
    GameObject* lock = Place(_lockPrefab, corner, "Lock" + std::to_string(number));
    if (!lock) return;
    if (auto* block = lock->GetComponent<LevelLockBlock>()) {
        block->_lockID = _lockIdPrefix + std::to_string(number);
        block->_requiredAmountOfLevels = required;
    }
    // The cell before the lock, where a player held up by it stands.
    GameObject& box = GameObject::Create("Lock" + std::to_string(number) + "Focus");
    box.transform().SetPosition(corner - StepDirection(step));
    auto& trigger = box.AddComponent<BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetSize(Vector3::one() * 0.8f);
    auto& focus = box.AddComponent<CameraFocusBox>();
    focus._smoothFollow = Ref(FindObjectOfType<SmoothFollow>());
    focus._player = Ref(FindObjectOfType<Player>());
    focus._objectToLookAt = Ref(lock);
    focus._cameraMovement = Ref(FindObjectOfType<CameraMovement>());
    focus._targetZoom = _lockFocusZoom;
}

void LevelSelectLayout::PlaceSecret() {
    const Vector3 start = Corner(0);
    if (GameObject* secret = Place(_secretPrefab, start + Vector3::back() * static_cast<float>(_stepLength), "Secret"))
        if (auto* block = secret->GetComponent<SecretBlock>()) block->_secretBlockIdentifier = _secretId;
    // Brings the player back from the pocket onto the start.
    Place(_stopBlockPrefab, start + Vector3::forward(), "Stop");
}

void LevelSelectLayout::PlaceRaisedSecrets(const std::vector<int>& bareSteps, bool listsLevels) {
    // The demo hub outside the demo lists nothing: no path, and nothing amiss.
    if (listsLevels && _raisedSecretIds.size() > bareSteps.size())
        Log::Error("The hub layout of " + name() + " has too few bare corners for its raised secrets");
    for (std::size_t i = 0; i < _raisedSecretIds.size() && i < bareSteps.size(); ++i)
        if (GameObject* secret = Place(_secretPrefab, Corner(bareSteps[i]) + Vector3::up() * kLevelBlockHeight,
                                       "RaisedSecret" + std::to_string(i + 1)))
            if (auto* block = secret->GetComponent<SecretBlock>()) block->_secretBlockIdentifier = _raisedSecretIds[i];
}

void LevelSelectLayout::PlaceWay(Vector3 cell, Vector3 stop, const std::string& hub, TransitionEvent towards,
                                  Quaternion rotation, const std::string& name) {
    Place(_stopBlockPrefab, stop, "Stop");
    GameObject* way = Place(_wayPrefab, cell, name);
    if (!way) return;
    way->transform().SetRotation(rotation);
    if (auto* change = way->GetComponent<SceneChangeOnCollide>()) {
        change->_sceneName = hub;
        change->_transitionEvent = towards;
    }
    if (Transform* label = way->transform().Find("Label")) {
        if (auto* text = label->gameObject().GetComponentInChildren<Text>()) text->text = WayLabel(hub, towards);
        // Above the way whichever way its light points, turned like the levels' names.
        label->SetPosition(Vector3(cell.x, std::max(cell.y, stop.y) + kWayLabelHeight, cell.z));
        label->SetRotation(Quaternion::Euler(0.0f, _labelYaw, 0.0f));
    }
}

void LevelSelectLayout::PlaceWays(int landing, PlayerSpawnManager* spawns) {
    const Vector3 start = Corner(0);
    if (!_hubAbove.empty()) {
        PlaceWay(start + Vector3::up(), start + Vector3::up() * kLevelBlockHeight, _hubAbove,
                 TransitionEvent::LevelSelectAbove, Quaternion::identity(), "WayUp");
        if (spawns)
            spawns->_fromAboveSpawnLocation =
                Ref(&SpawnLocation("FromAboveSpawn", Corner(kDropCorner) + Vector3::up() * kArrivalDistance));
    }
    if (!_hubBelow.empty()) {
        const Vector3 landed = Corner(landing);
        const Vector3 way = Corner(landing + 1);
        // No floor: the way's light points down, where it leads.
        PlaceWay(way, way + StepDirection(landing + 1), _hubBelow, TransitionEvent::LevelSelectBelow,
                 Quaternion::Euler(180.0f, 0.0f, 0.0f), "WayDown");
        // Rising from below, the player stops under this.
        Place(_stopBlockPrefab, landed + Vector3::up(), "Ceiling");
        if (spawns)
            spawns->_fromBelowSpawnLocation =
                Ref(&SpawnLocation("FromBelowSpawn", landed + Vector3::down() * kArrivalDistance));
    }
}

void LevelSelectLayout::Awake() {
    const LevelManager* levels = LevelManager::Instance();
    if (!levels) {
        Log::Error("The hub layout of " + name() + " finds no level catalogue");
        return;
    }
    // Everything placed is woken together, its fields set first.
    ActivationBatch batch;
    PlaceCorner(0);
    PlaceSecret();
    // Locks count the normal levels listed before them in the whole catalogue.
    int step = 0, shown = 0, locks = 0, normalBefore = 0, normalThroughLastShown = 0;
    std::vector<int> bareSteps;
    // Levels stand only on corners reached by a step right, so that they line up along the staircase's
    // diagonal: seen across it, none hides behind another or under its name.
    auto nextCornerRight = [&] {
        if (StepDirection(step + 1) != Vector3::right()) {
            PlaceCorner(++step);
            // A player coming down from the hub above lands on the drop corner: nothing may hang there.
            if (step != kDropCorner) bareSteps.push_back(step);
        }
        PlaceCorner(++step);
    };
    // A lock stands on a corner reached by a step forward, so that its stop is behind it, with an empty
    // corner before it, so that no level's block hides it.
    auto placeLock = [&](int required) {
        nextCornerRight();
        PlaceCorner(++step);
        PlaceLock(step, ++locks, std::max(0, required - _levelsForgivenPerLock));
    };
    for (const LevelData& level : levels->Levels()) {
        const bool counts = !level.IsChallenge && !level.IgnoreFromCompletionData;
        if (Shows(level)) {
            if (shown > 0 && shown % _levelsPerGroup == 0) placeLock(normalBefore);
            nextCornerRight();
            if (GameObject* block = Place(_levelBlockPrefab, Corner(step) + Vector3::up() * kLevelBlockHeight,
                                          "Level" + level.SceneName))
                if (auto* levelBlock = block->GetComponent<LevelBlock>()) {
                    levelBlock->_levelToLoad = level.SceneName;
                    levelBlock->_spawnDirection = Vector3::down();
                    if (levelBlock->_canvasTransform)
                        levelBlock->_canvasTransform->SetLocalRotation(Quaternion::Euler(0.0f, _labelYaw, 0.0f));
                }
            ++shown;
            normalThroughLastShown = normalBefore + (counts ? 1 : 0);
        }
        if (counts) ++normalBefore;
    }
    // The way on opens once this world's levels are played; with none listed, once those before are.
    placeLock(shown > 0 ? normalThroughLastShown : normalBefore);
    // A player coming back up rises into the landing, through where its floor would be.
    const bool landingFloored = _hubBelow.empty();
    PlaceCorner(++step, landingFloored);
    PlaceWays(step, FindObjectOfType<PlayerSpawnManager>());
    PlaceRaisedSecrets(bareSteps, shown > 0);
}

void LevelSelectLayout::Visit(FieldVisitor& visitor) {
    visitor.Field("_worldType", _worldType);
    visitor.Field("_demoHub", _demoHub);
    visitor.Field("_levelBlockPrefab", _levelBlockPrefab);
    visitor.Field("_stopBlockPrefab", _stopBlockPrefab);
    visitor.Field("_floorBlockPrefab", _floorBlockPrefab);
    visitor.Field("_lockPrefab", _lockPrefab);
    visitor.Field("_secretPrefab", _secretPrefab);
    visitor.Field("_levelsPerGroup", _levelsPerGroup);
    visitor.Field("_stepLength", _stepLength);
    visitor.Field("_levelsForgivenPerLock", _levelsForgivenPerLock);
    visitor.Field("_lockIdPrefix", _lockIdPrefix);
    visitor.Field("_secretId", _secretId);
    visitor.Field("_raisedSecretIds", _raisedSecretIds);
    visitor.Field("_wayPrefab", _wayPrefab);
    visitor.Field("_hubAbove", _hubAbove);
    visitor.Field("_hubBelow", _hubBelow);
    visitor.Field("_labelYaw", _labelYaw);
    visitor.Field("_lockFocusZoom", _lockFocusZoom);
}

}  // namespace jorvel
