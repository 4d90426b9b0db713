#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "game/levels/SceneTransitionManager.h"

namespace jorvel {

class CameraMovement;

// The rig's scripted moves in a level: the opening swoop (zoom in from the far limit, tilt down, swing
// round), a slow orbit while the player leaves the camera alone, and a tilt while the scene is left.
// The player's first rotation stops the swoop's angles, the first zoom its zoom.
class CameraLevelAnimation final : public Component {
    JORVEL_COMPONENT(CameraLevelAnimation)

    static constexpr float _timeToStartContinuosHorizontalRotation = 120.0f;
    static constexpr float LevelOutVerticalAngle = 10.0f;

    float CurveFactorIn() const;

    void OnStopRotationAnimations();
    void OnGoingToChangeScene(const std::string& sceneName, SceneTransitionManager::TransitionEvent transitionEvent);

    void Visit(FieldVisitor& visitor) override;

    float _continuousHorizontalRotationSpeed = 4.0f;
    float _totalDurationIn = 5.0f;
    float _totalDurationOut = 5.0f;
    float _animationVerticalAngle = 10.0f;
    AnimationCurve _verticalAngleCurve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float _animationHorizontalAngleOffset = 10.0f;
    AnimationCurve _horizontalAngleCurve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    AnimationCurve _animationZoomCurve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    AnimationCurve _verticalOutAngleCurve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    bool _skipAnimateLevelIn = false;
    Ref<CameraMovement> _cameraMovement;
    bool _shouldAnimateLevelIn = true;
    bool _shouldAnimateRotation = true;
    bool _shouldAnimateZoom = true;
    bool _shouldAnimateLevelOut = false;
    Ref<SceneTransitionManager> _sceneTransitionManager;
    float _levelOutStartTime = 0.0f;
    float _levelOutVerticalAngleStart = 0.0f;
    float _continuousHorizontalRotationOffset = 0.0f;
    float _timeUserIdleWithCamera = _timeToStartContinuosHorizontalRotation;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AnimateLevelIn();
    void AnimateContinuousHorizontalRotation();
    void AnimateSceneOut();
    float CurveIn(const AnimationCurve& curve) const;

    ScopedConnection sceneChange_;
    ScopedConnection stopRotation_;
    ScopedConnection stopZoom_;
};

}  // namespace jorvel
