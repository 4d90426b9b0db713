#pragma once

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"

namespace jorvel {

class Light;
class SceneTransitionManager;
class SkyboxManager;

// In a scene whose sky follows height: the sky colours, the main light and the ambient light follow
// the height of a reference object. Close to the ground the scene's own sky blends into the gradients.
class SkyboxLevelManager final : public Component {
    JORVEL_COMPONENT(SkyboxLevelManager)

    float CurrentHeight() const;
    float InitTransformationRatio() const { return CurrentHeight() / _initTransitionLength; }
    bool IsInInitTransition() const { return CurrentHeight() < _initTransitionLength; }
    float TransitionRatio() const { return (CurrentHeight() - _initTransitionLength) / _transitionLength; }
    Color StartColorFromCurrentHeight() const { return GetColorFromGradient(_skyboxStartColor, _startColor); }
    Color EndColorFromCurrentHeight() const { return GetColorFromGradient(_skyboxEndColor, _endColor); }

    Color GetColorFromGradient(Color skyboxStartColor, const Gradient& gradient) const;
    float GetLightIntensity() const;
    Color GetAmbientColorFromGradient() const;

    void Visit(FieldVisitor& visitor) override;

    Ref<GameObject> _heightReferenceObject;
    float _initTransitionLength = 4.0f;
    float _transitionLength = 20.0f;
    Gradient _startColor;
    Gradient _endColor;
    bool _changeLightIntensity = false;
    Ref<Light> _light;
    AnimationCurve _directionalLightIntensity = AnimationCurve::Linear(0.1f, 1.0f, 1.5f, 0.0f);
    bool _changeAmbientLightIntensity = false;
    Gradient _ambientLightIntensity;
    Ref<SceneTransitionManager> _sceneTransitionManager;
    Ref<SkyboxManager> _skyboxManager;
    Color _skyboxStartColor;
    Color _skyboxEndColor;
    float _lightIntensityAtStart = 0.0f;
    Color _ambientLightColorAtStart = Color::black();

protected:
    void Start() override;
    void Update() override;

private:
    float InitBlend() const { return Mathf::Clamp01(InitTransformationRatio()); }
};

}  // namespace jorvel
