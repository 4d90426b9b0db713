#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/levels/WorldType.h"

namespace jorvel {

class LevelManager;

// Which world the player is in, kept up to date on every scene change, and each world's hub scene.
class WorldTypeManager final : public Component {
    JORVEL_COMPONENT(WorldTypeManager)

    WorldType CurrentWorldType() const { return _currentWorldType; }
    WorldType CalculateCurrentWorldType() const;

    static std::string GetSceneFromWorldType(WorldType worldType, bool demoMode);
    static WorldType GetWorldTypeFromScene(const std::string& sceneName);
    static const char* WorldTypeName(WorldType worldType);

    void Visit(FieldVisitor& visitor) override;

    Ref<LevelManager> _levelManager;
    WorldType _currentWorldType = WorldType::Other;
    Event<WorldType> OnWorldTypeChanged;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ScopedConnection sceneChanged_;
};

}  // namespace jorvel
