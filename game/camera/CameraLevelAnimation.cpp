/*
 * Writes the camera rig's zoom and angles from curves over the time since the level loaded. Start
 * connects the events and may set the opening pose; Update then runs the opening, the way out and
 * the idle orbit, in that order. They are switched by shared flags, which the rig's stop events
 * and the scene manager's event change. The orbit's offset joins two of them: it grows during the
 * opening without turning the rig, and the opening's final yaw includes it.
 */
#include "game/camera/CameraLevelAnimation.h"

#include "engine/core/FindObjects.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/camera/CameraMovement.h"
#include "game/camera/Perspective.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(CameraLevelAnimation)

void CameraLevelAnimation::Awake() { _cameraMovement = GetComponent<CameraMovement>(); }

void CameraLevelAnimation::Start() {
    _sceneTransitionManager = Ref(FindObjectOfType<SceneTransitionManager>());
    if (_sceneTransitionManager)
        sceneChange_ = _sceneTransitionManager->OnGoingToLoadNewScene.Connect(
            [this](const std::string& sceneName, SceneTransitionManager::TransitionEvent transitionEvent) {
                OnGoingToChangeScene(sceneName, transitionEvent);
            });
    if (_cameraMovement) {
        stopRotation_ = _cameraMovement->OnStopRotationAnimations.Connect([this] { OnStopRotationAnimations(); });
        // Unlike the rotation handler this leaves the idle time alone, so zooming does not hold
        // back the orbit.
        stopZoom_ = _cameraMovement->OnStopZoomAnimations.Connect([this] { _shouldAnimateZoom = false; });
    }
    // Sets the opening pose already here, ahead of the first Update.
    if (_shouldAnimateLevelIn) AnimateLevelIn();
}

// The handlers capture this, so they must be cut before the component goes.
void CameraLevelAnimation::OnDestroy() {
    sceneChange_.Disconnect();
    stopRotation_.Disconnect();
    stopZoom_.Disconnect();
}

// Not clamped: with a duration of 5 it is 0.4 after 2 s and passes 1 after 5 s. Skipping the
// opening gives 1 from the start, so the curves are read at their end.
float CameraLevelAnimation::CurveFactorIn() const {
    return _skipAnimateLevelIn ? 1.0f : Time::timeSinceLevelLoad() / _totalDurationIn;
}

// Limits the curve's value, not its time, so a curve that overshoots cannot carry the rig past
// either end of a move.
float CameraLevelAnimation::CurveIn(const AnimationCurve& curve) const {
    return Mathf::Clamp01(curve.Evaluate(CurveFactorIn()));
}

void CameraLevelAnimation::Update() {
    _timeUserIdleWithCamera += Time::deltaTime();
    // Clearing the flag here lets the orbit below turn the rig in the same frame.
    if (Time::timeSinceLevelLoad() > _totalDurationIn) _shouldAnimateLevelIn = false;
    else if (_shouldAnimateLevelIn) AnimateLevelIn();
    // Comes after the opening, so if the scene is left during it, this tilt is the one written
    // last.
    if (_shouldAnimateLevelOut) AnimateSceneOut();
    // The idle time starts at the threshold by default, so the orbit counts from the first frame;
    // once the player has rotated, it takes 120 s without another rotation.
    if (_timeUserIdleWithCamera >= _timeToStartContinuosHorizontalRotation && Perspective::Is3D())
        AnimateContinuousHorizontalRotation();
}

void CameraLevelAnimation::AnimateLevelIn() {
    CameraMovement* rig = _cameraMovement.get();
    if (!rig) return;
    if (_shouldAnimateZoom) {
        // With _minZoom -30 and _startZoom -10, a curve value of 0.25 gives -25.
        rig->CurrentZoom = rig->_minZoom + (rig->_startZoom - rig->_minZoom) * CurveIn(_animationZoomCurve);
        rig->MoveCameraToCurrentZoom();
        rig->SyncZoomWithOrthographicSize();
    }
    // Update has already tested the time; the test here matters for the call from Start.
    if (!_shouldAnimateRotation || Time::timeSinceLevelLoad() > _totalDurationIn) return;
    const float yawFrom = rig->_startHorizontalAngle + _animationHorizontalAngleOffset;
    // The goal moves along with the orbit's offset, so the orbit can take over without a jump in
    // yaw. From a start angle of 90 with an offset of 10, the swing begins at 100 and ends at 90
    // plus what the orbit has gathered.
    const float yawTo = rig->_startHorizontalAngle + _continuousHorizontalRotationOffset;
    rig->SetHorizontalRotation(Mathf::LerpUnclamped(yawFrom, yawTo, CurveIn(_horizontalAngleCurve)));
    rig->SetVerticalRotation(
        Mathf::LerpUnclamped(_animationVerticalAngle, rig->_startVerticalAngle, CurveIn(_verticalAngleCurve)));
}

void CameraLevelAnimation::AnimateContinuousHorizontalRotation() {
    const float step = _continuousHorizontalRotationSpeed * Time::deltaTime();
    _continuousHorizontalRotationOffset += step * _horizontalAngleCurve.Evaluate(CurveFactorIn());
    // The offset above is gathered even when the rig is not turned, because the opening adds it to
    // its goal.
    if (_shouldAnimateLevelIn || _shouldAnimateLevelOut || !_cameraMovement) return;
    _cameraMovement->ApplyHorizontalRotation(step);
}

void CameraLevelAnimation::OnStopRotationAnimations() {
    _timeUserIdleWithCamera = 0.0f;
    _shouldAnimateRotation = false;
}

void CameraLevelAnimation::OnGoingToChangeScene(const std::string&, SceneTransitionManager::TransitionEvent) {
    _levelOutStartTime = Time::timeSinceLevelLoad();
    _shouldAnimateLevelOut = true;
    // The tilt out starts from the angle held now, wherever the player or the opening has left it.
    if (_cameraMovement) _levelOutVerticalAngleStart = _cameraMovement->CurrentVerticalAngle();
}

void CameraLevelAnimation::AnimateSceneOut() {
    if (!_cameraMovement) return;
    // Leaving at 42 s with a duration of 5 gives 0.5 at 44.5 s. Later the clamp holds it at 1, and
    // as nothing here clears the flag, the final tilt is written on every further frame.
    const float progress = (Time::timeSinceLevelLoad() - _levelOutStartTime) / _totalDurationOut;
    const float blend = Mathf::Clamp01(_verticalOutAngleCurve.Evaluate(Mathf::Clamp01(progress)));
    _cameraMovement->SetVerticalRotation(Mathf::LerpAngle(_levelOutVerticalAngleStart, LevelOutVerticalAngle, blend));
}

// Covers the running state, such as flags and timers, as well as the settings; the connections are
// left out, as Start makes them.
void CameraLevelAnimation::Visit(FieldVisitor& visitor) {
    visitor.Field("_continuousHorizontalRotationSpeed", _continuousHorizontalRotationSpeed);
    visitor.Field("_totalDurationIn", _totalDurationIn);
    visitor.Field("_totalDurationOut", _totalDurationOut);
    visitor.Field("_animationVerticalAngle", _animationVerticalAngle);
    visitor.Field("_verticalAngleCurve", _verticalAngleCurve);
    visitor.Field("_animationHorizontalAngleOffset", _animationHorizontalAngleOffset);
    visitor.Field("_horizontalAngleCurve", _horizontalAngleCurve);
    visitor.Field("_animationZoomCurve", _animationZoomCurve);
    visitor.Field("_verticalOutAngleCurve", _verticalOutAngleCurve);
    visitor.Field("_skipAnimateLevelIn", _skipAnimateLevelIn);
    visitor.Field("_cameraMovement", _cameraMovement);
    visitor.Field("_shouldAnimateLevelIn", _shouldAnimateLevelIn);
    visitor.Field("_shouldAnimateRotation", _shouldAnimateRotation);
    visitor.Field("_shouldAnimateZoom", _shouldAnimateZoom);
    visitor.Field("_shouldAnimateLevelOut", _shouldAnimateLevelOut);
    visitor.Field("_sceneTransitionManager", _sceneTransitionManager);
    visitor.Field("_levelOutStartTime", _levelOutStartTime);
    visitor.Field("_levelOutVerticalAngleStart", _levelOutVerticalAngleStart);
    visitor.Field("_continuousHorizontalRotationOffset", _continuousHorizontalRotationOffset);
    visitor.Field("_timeUserIdleWithCamera", _timeUserIdleWithCamera);
}

}  // namespace jorvel
