/*
 * Drives sky colours, light intensity and ambient light from the height of a reference object.
 * Start stores the scene's initial values, and Update then evaluates gradients and a curve at the
 * current height. The height scale has two stages: up to _initTransitionLength the stored values
 * blend into the first gradient value, and beyond it the gradient is followed over
 * _transitionLength.
 */
#include "game/environment/SkyboxLevelManager.h"

#include "engine/core/FindObjects.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/environment/SkyboxManager.h"
#include "game/levels/SceneTransitionManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(SkyboxLevelManager)

float SkyboxLevelManager::CurrentHeight() const {
    // The absolute value makes depth below zero count like height above it. Without a reference
    // object the height stays 0.
    return _heightReferenceObject ? Mathf::Abs(_heightReferenceObject->transform().position().y) : 0.0f;
}

void SkyboxLevelManager::Start() {
    if (!_sceneTransitionManager) _sceneTransitionManager = FindObjectOfType<SceneTransitionManager>();
    if (!_skyboxManager) _skyboxManager = FindObjectOfType<SkyboxManager>();
    // These come from the active sky setting, not from the material, whose colours may still be
    // part way through a blend.
    if (const SkyboxSetting* setting = _skyboxManager ? _skyboxManager->CurrentSkyboxSetting() : nullptr) {
        _skyboxStartColor = setting->StartColor();
        _skyboxEndColor = setting->EndColor();
    }
    _lightIntensityAtStart = _light ? _light->intensity : 0.0f;
    _ambientLightColorAtStart = RenderSettings::ambientLight();
}

Color SkyboxLevelManager::GetColorFromGradient(Color skyboxStartColor, const Gradient& gradient) const {
    // With the default lengths 4 and 20, height 2 gives an even mix of the stored colour and the
    // gradient's start, and height 14 reads the gradient at 0.5. At height 4 both branches give
    // the gradient's start, so there is no jump.
    if (IsInInitTransition()) return Color::Lerp(skyboxStartColor, gradient.Evaluate(0.0f), InitBlend());
    return gradient.Evaluate(TransitionRatio());
}

float SkyboxLevelManager::GetLightIntensity() const {
    if (IsInInitTransition())
        return Mathf::Lerp(_lightIntensityAtStart, _directionalLightIntensity.Evaluate(0.0f), InitBlend());
    return _directionalLightIntensity.Evaluate(TransitionRatio());
}

Color SkyboxLevelManager::GetAmbientColorFromGradient() const {
    return GetColorFromGradient(_ambientLightColorAtStart, _ambientLightIntensity);
}

void SkyboxLevelManager::Update() {
    // While a scene transition runs, SkyboxManager writes the same sky colours, so this waits
    // until it is over. A missing transition manager counts as finished.
    if (_sceneTransitionManager && _sceneTransitionManager->TransitionFactor() < 1.0f) return;
    if (_skyboxManager) _skyboxManager->SetSkyboxColor(StartColorFromCurrentHeight(), EndColorFromCurrentHeight());
    if (_changeLightIntensity && _light) _light->intensity = GetLightIntensity();
    if (_changeAmbientLightIntensity) {
        RenderSettings::SetAmbientLight(_ambientLightIntensity.Evaluate(TransitionRatio()));
        RenderSettings::SetReflectionBounces(0);
    }
}

void SkyboxLevelManager::Visit(FieldVisitor& visitor) {
    visitor.Field("_heightReferenceObject", _heightReferenceObject);
    visitor.Field("_initTransitionLength", _initTransitionLength);
    visitor.Field("_transitionLength", _transitionLength);
    visitor.Field("_startColor", _startColor);
    visitor.Field("_endColor", _endColor);
    visitor.Field("_changeLightIntensity", _changeLightIntensity);
    visitor.Field("_light", _light);
    visitor.Field("_directionalLightIntensity", _directionalLightIntensity);
    visitor.Field("_changeAmbientLightIntensity", _changeAmbientLightIntensity);
    visitor.Field("_ambientLightIntensity", _ambientLightIntensity);
    visitor.Field("_sceneTransitionManager", _sceneTransitionManager);
    visitor.Field("_skyboxManager", _skyboxManager);
    visitor.Field("_skyboxStartColor", _skyboxStartColor);
    visitor.Field("_skyboxEndColor", _skyboxEndColor);
    visitor.Field("_lightIntensityAtStart", _lightIntensityAtStart);
    visitor.Field("_ambientLightColorAtStart", _ambientLightColorAtStart);
}

}  // namespace jorvel
