/*
 * Keeps one sky material and writes two colours into it as scenes change. Awake creates the
 * material and applies the active scene's setting, and Start subscribes to the transition and
 * scene events. A load with a transition stores the present colours and selects the next setting,
 * after which Update blends between them; a direct load applies the new colours at once. The
 * colour methods use the material without a check, so Awake has to run before them.
 */
#include "game/environment/SkyboxManager.h"

#include <algorithm>

#include "engine/core/FindObjects.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/core/FieldAdapters.h"
#include "game/levels/LevelManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(SkyboxManager)

void SkyboxManager::Awake() {
    if (_skyboxMaterialPrefab) {
        // Works on a copy, so that colour changes during play do not alter the template.
        _skyboxMaterial = std::make_shared<Material>(*_skyboxMaterialPrefab);
    } else {
        Log::Error("The sky manager of " + name() + " has no sky material template; drawing a plain sky");
        _skyboxMaterial = std::make_shared<Material>(Material::Shader::Sky, "Sky");
    }
    UseSkyboxMaterial();
    SetNewSkyboxActive(GetSkyboxSettingFromSceneName(SceneManager::GetActiveScene().name()));
    // Without a matching setting, the material's own colours serve as the start and are written
    // back unchanged.
    const Color start = _currentSkyboxSetting ? _currentSkyboxSetting->StartColor() : CurrentStartColor();
    const Color end = _currentSkyboxSetting ? _currentSkyboxSetting->EndColor() : CurrentEndColor();
    SetSkyboxColor(start, end);
    _skyboxStartColorAtStartOfTransition = start;
    _skyboxEndColorAtStartOfTransition = end;
}

void SkyboxManager::Start() {
    if (!_sceneTransitionManager) _sceneTransitionManager = FindObjectOfType<SceneTransitionManager>();
    if (_sceneTransitionManager) {
        // The handlers capture this, so each connection is held in a member and shares this
        // manager's lifetime.
        goingToLoad_ = _sceneTransitionManager->OnGoingToLoadNewScene.Connect(
            [this](const std::string& scene, SceneTransitionManager::TransitionEvent event) {
                OnNewSceneGoingToLoad(scene, event);
            });
        goingToLoadDirectly_ = _sceneTransitionManager->OnGoingToLoadNewSceneDirectly.Connect(
            [this](const std::string& scene) { OnNewSceneGoingToLoadDirectly(scene); });
    }
    sceneChanged_ = SceneManager::activeSceneChanged().Connect([this](Scene& oldScene, Scene& newScene) {
        SceneChanged(oldScene, newScene);
    });
    // The first scene's own render settings may have woken after this manager.
    UseSkyboxMaterial();
}

void SkyboxManager::Update() {
    // The flag carries over from the previous frame, so one more write follows once the factor
    // reaches 1 and the blend ends on the exact target. For factors 0.4, 0.8, 1 and 1, the first
    // frame only sets the flag, the next two write colours and the fourth writes nothing, which
    // leaves the colours free for other writers.
    if (_shouldSetSkyboxColor) SetSkyboxColorFromSceneTransition();
    _shouldSetSkyboxColor = TransitionFactor() < 1.0f;
}

float SkyboxManager::TransitionFactor() const {
    // Having no transition manager reads as a finished transition, so Update never starts a blend.
    return _sceneTransitionManager ? _sceneTransitionManager->TransitionFactor() : 1.0f;
}

void SkyboxManager::UseSkyboxMaterial() { RenderSettings::SetSkybox(_skyboxMaterial); }

Color SkyboxManager::CurrentStartColor() const { return _skyboxMaterial->GetColor("_StartColor"); }
Color SkyboxManager::CurrentEndColor() const { return _skyboxMaterial->GetColor("_EndColor"); }

void SkyboxManager::SetSkyboxColor(Color startColor, Color endColor) {
    _skyboxMaterial->SetColor("_StartColor", startColor);
    _skyboxMaterial->SetColor("_EndColor", endColor);
}

const SkyboxSetting* SkyboxManager::GetSkyboxSettingFromSceneName(const std::string& sceneName) const {
    static const std::vector<LevelData> noLevels;
    // Without a level manager the level list is empty, and the search goes straight to the extra
    // scenes and the Other sky.
    return GetSkyboxSettingFromSceneName(sceneName, _levelManager ? _levelManager->Levels() : noLevels,
                                         _skyboxSettings);
}

const SkyboxSetting* SkyboxManager::GetSkyboxSettingFromSceneName(const std::string& sceneName,
                                                                  const std::vector<LevelData>& levels,
                                                                  const std::vector<SkyboxSetting>& settings) {
    auto firstWhere = [&](auto predicate) -> const SkyboxSetting* {
        const auto found = std::find_if(settings.begin(), settings.end(), predicate);
        // The result points into the caller's settings, so it is valid only while that list stays
        // unchanged. With duplicates, the first entry wins.
        return found == settings.end() ? nullptr : &*found;
    };
    const auto level =
        std::find_if(levels.begin(), levels.end(), [&](const LevelData& l) { return l.SceneName == sceneName; });
    if (level != levels.end()) {
        const WorldType world = level->WorldTypeItExistIn;
        // A known level whose world has no setting does not stop here; it falls through to the
        // searches below.
        if (const SkyboxSetting* own = firstWhere([&](const SkyboxSetting& s) { return s.WorldType == world; }))
            return own;
    }
    if (const SkyboxSetting* extra = firstWhere([&](const SkyboxSetting& s) {
            return std::find(s.ExtraScenes.begin(), s.ExtraScenes.end(), sceneName) != s.ExtraScenes.end();
        }))
        return extra;
    return firstWhere([](const SkyboxSetting& s) { return s.WorldType == WorldType::Other; });
}

void SkyboxManager::SetNewSkyboxActive(const SkyboxSetting* newSkyboxSetting) {
    // Stores a copy, so the active setting does not depend on the list it came from. The copy
    // still shares the same material.
    if (newSkyboxSetting) _currentSkyboxSetting = *newSkyboxSetting;
    else _currentSkyboxSetting.reset();
}

void SkyboxManager::OnNewSceneGoingToLoad(const std::string& sceneName, SceneTransitionManager::TransitionEvent) {
    // The colours are read from the material, not from the old setting, so a blend begun during
    // another blend or after an override starts from what is on screen.
    _skyboxStartColorAtStartOfTransition = CurrentStartColor();
    _skyboxEndColorAtStartOfTransition = CurrentEndColor();
    UseSkyboxMaterial();
    SetNewSkyboxActive(GetSkyboxSettingFromSceneName(sceneName));
}

void SkyboxManager::OnNewSceneGoingToLoadDirectly(const std::string& sceneName) {
    SetNewSkyboxActive(GetSkyboxSettingFromSceneName(sceneName));
    // No blend runs here, so the colours are set immediately. If no setting matches, the material
    // keeps the ones it has.
    if (_currentSkyboxSetting) SetSkyboxColor(_currentSkyboxSetting->StartColor(), _currentSkyboxSetting->EndColor());
}

// The new scene may bring its own render settings, so the shared material is put back; its colours
// live in the material and carry over.
void SkyboxManager::SceneChanged(Scene&, Scene&) { UseSkyboxMaterial(); }

void SkyboxManager::SetSkyboxColorFromSceneTransition() {
    // With no target sky the present colours simply stay through the transition.
    if (!_currentSkyboxSetting) return;
    const float t = std::clamp(TransitionFactor(), 0.0f, 1.0f);
    SetSkyboxColor(Color::Lerp(_skyboxStartColorAtStartOfTransition, _currentSkyboxSetting->StartColor(), t),
                   Color::Lerp(_skyboxEndColorAtStartOfTransition, _currentSkyboxSetting->EndColor(), t));
}

void SkyboxManager::Visit(FieldVisitor& visitor) {
    visitor.Field("_skyboxSettings", _skyboxSettings);
    visitor.Field("_levelManager", _levelManager);
    visitor.Field("_sceneTransitionManager", _sceneTransitionManager);
    visitor.Field("_skyboxMaterialPrefab", _skyboxMaterialPrefab);
    visitor.Field("_skyboxMaterial", _skyboxMaterial);
    VisitOptional(visitor, "_currentSkyboxSetting", _currentSkyboxSetting);
    visitor.Field("_skyboxStartColorAtStartOfTransition", _skyboxStartColorAtStartOfTransition);
    visitor.Field("_skyboxEndColorAtStartOfTransition", _skyboxEndColorAtStartOfTransition);
    visitor.Field("_shouldSetSkyboxColor", _shouldSetSkyboxColor);
}

}  // namespace jorvel
