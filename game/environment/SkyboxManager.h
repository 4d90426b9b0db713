#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "game/environment/SkyboxSetting.h"
#include "game/levels/LevelData.h"
#include "game/levels/SceneTransitionManager.h"

namespace jorvel {

class LevelManager;
class Material;
class Scene;

// Owns the one sky material drawn in every scene: picks each scene's sky by its world, blends from
// the old sky to the new one while a transition plays, and lets story sequences set the colours.
class SkyboxManager final : public Component {
    JORVEL_COMPONENT(SkyboxManager)

    const std::vector<SkyboxSetting>& SkyboxSettings() const { return _skyboxSettings; }
    const SkyboxSetting* CurrentSkyboxSetting() const { return _currentSkyboxSetting ? &*_currentSkyboxSetting : nullptr; }
    Color CurrentStartColor() const;
    Color CurrentEndColor() const;
    const std::shared_ptr<Material>& SkyboxMaterial() const { return _skyboxMaterial; }

    void SetSkyboxColor(Color startColor, Color endColor);
    void OverrideSkyboxColor(Color startColor, Color endColor) { SetSkyboxColor(startColor, endColor); }

    // A catalogue level takes its world's sky, then a scene listed as extra, then the Other sky.
    // None when nothing matches.
    const SkyboxSetting* GetSkyboxSettingFromSceneName(const std::string& sceneName) const;
    static const SkyboxSetting* GetSkyboxSettingFromSceneName(const std::string& sceneName,
                                                              const std::vector<LevelData>& levels,
                                                              const std::vector<SkyboxSetting>& settings);
    void SetNewSkyboxActive(const SkyboxSetting* newSkyboxSetting);

    void OnNewSceneGoingToLoad(const std::string& sceneName, SceneTransitionManager::TransitionEvent transitionEvent);
    void OnNewSceneGoingToLoadDirectly(const std::string& sceneName);
    void SceneChanged(Scene& oldScene, Scene& newScene);
    void SetSkyboxColorFromSceneTransition();

    void Visit(FieldVisitor& visitor) override;

    std::vector<SkyboxSetting> _skyboxSettings;
    Ref<LevelManager> _levelManager;
    Ref<SceneTransitionManager> _sceneTransitionManager;
    std::shared_ptr<Material> _skyboxMaterialPrefab;
    std::shared_ptr<Material> _skyboxMaterial;
    std::optional<SkyboxSetting> _currentSkyboxSetting;
    Color _skyboxStartColorAtStartOfTransition = Color::black();
    Color _skyboxEndColorAtStartOfTransition = Color::black();
    bool _shouldSetSkyboxColor = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    float TransitionFactor() const;
    void UseSkyboxMaterial();

    ScopedConnection goingToLoad_;
    ScopedConnection goingToLoadDirectly_;
    ScopedConnection sceneChanged_;
};

}  // namespace jorvel
