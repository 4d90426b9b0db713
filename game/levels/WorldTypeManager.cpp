/*
 * Works out which world the active scene belongs to and announces changes. Awake subscribes to
 * scene changes, then computes and announces the first value; after that the handler recomputes on
 * each scene change. The current level decides the world when its own scene is active, otherwise
 * the scene name does. Static helpers translate between worlds, hub scenes and display names.
 */
#include "game/levels/WorldTypeManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/levels/LevelManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(WorldTypeManager)

void WorldTypeManager::Awake() {
    sceneChanged_ = SceneManager::activeSceneChanged().Connect([this](Scene&, Scene&) {
        const WorldType world = CalculateCurrentWorldType();
        // Moving between scenes of one world stays silent; the first value in Awake is announced
        // unconditionally.
        if (world == _currentWorldType) return;
        _currentWorldType = world;
        OnWorldTypeChanged.Invoke(world);
    });
    _currentWorldType = CalculateCurrentWorldType();
    OnWorldTypeChanged.Invoke(_currentWorldType);
    Log::Info(std::string("WorldTypeManager: ") + WorldTypeName(_currentWorldType));
}

// The handler captures this, so it must not be called once the component is being destroyed.
void WorldTypeManager::OnDestroy() { sceneChanged_.Disconnect(); }

WorldType WorldTypeManager::CalculateCurrentWorldType() const {
    const std::string& activeScene = SceneManager::GetActiveScene().name();
    const LevelData* current = _levelManager ? _levelManager->CurrentLevel() : nullptr;
    // The level manager's current level counts only while its scene is the active one; in a hub,
    // the hub's name decides instead.
    if (current && current->SceneName == activeScene) return current->WorldTypeItExistIn;
    return GetWorldTypeFromScene(activeScene);
}

// Demo mode overrides the world. Other has no hub of its own and shares the mountain one.
std::string WorldTypeManager::GetSceneFromWorldType(WorldType worldType, bool demoMode) {
    if (demoMode) return "LevelSelectDemo";
    switch (worldType) {
    case WorldType::Forest: return "LevelSelectForest";
    case WorldType::Desert: return "LevelSelectDesert";
    case WorldType::Ascend: return "LevelSelectAscend";
    case WorldType::Descend: return "LevelSelectDescend";
    default: return "LevelSelectMountain";
    }
}

// Not a full inverse of GetSceneFromWorldType: "LevelSelectDemo" and level scenes give Other, and
// Other sent through both functions comes back as Mountain.
WorldType WorldTypeManager::GetWorldTypeFromScene(const std::string& sceneName) {
    if (sceneName == "LevelSelectMountain") return WorldType::Mountain;
    if (sceneName == "LevelSelectForest") return WorldType::Forest;
    if (sceneName == "LevelSelectDesert") return WorldType::Desert;
    if (sceneName == "LevelSelectAscend") return WorldType::Ascend;
    if (sceneName == "LevelSelectDescend") return WorldType::Descend;
    return WorldType::Other;
}

const char* WorldTypeManager::WorldTypeName(WorldType worldType) {
    switch (worldType) {
    case WorldType::Mountain: return "Mountain";
    case WorldType::Forest: return "Forest";
    case WorldType::Desert: return "Desert";
    case WorldType::Ascend: return "Ascend";
    case WorldType::Descend: return "Descend";
    case WorldType::Other: return "Other";
    }
    // Reached only by a value outside the enumeration, such as an unknown integer cast to
    // WorldType.
    return "Other";
}

void WorldTypeManager::Visit(FieldVisitor& visitor) {
    visitor.Field("_levelManager", _levelManager);
    visitor.Field("_currentWorldType", _currentWorldType);
}

}  // namespace jorvel
