/*
 * Turns input speeds into the pose of a camera rig. FixedUpdate moves each speed towards its
 * target and applies friction; Update then integrates the speeds into CurrentZoom and, outside the
 * 2D view, into pitch and yaw. Zoom sets both the container's depth and the orthographic size, so
 * it works in either view. The perspective switch and the quarter turns are routines that move the
 * rig through the same rotation setters, so the angle limits hold for them too.
 */
#include "game/camera/CameraMovement.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/camera/CameraData.h"
#include "game/camera/CameraDollyZoomAnimation.h"
#include "game/camera/CameraHelper.h"
#include "game/core/FieldAdapters.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(CameraMovement)

namespace {

// The visual container never trails the camera by more than this, whatever the zoom limits.
constexpr float kVisualZoomLimit = -20.0f;
// Friction only multiplies, so a speed would shrink for a long time without reaching 0; below this
// it is set to 0, which lets ApplyRotationFromSpeed leave the pose alone.
constexpr float kSpeedRestThreshold = 0.00001f;
constexpr float kDiscreteRotationDuration = 0.5f;
constexpr float kThreeDimensionalPitch = 25.0f;
constexpr float kTwoDimensionalFov = 2.0f;
constexpr float kPerspectiveAnimationDuration = 0.5f;

// Interpolates degrees along the shorter way round. From 350 to 10 the difference is Repeat(-340,
// 360) = 20, so half way gives 360, not 180. The result is not wrapped back into 0 to 360.
float ShortArcLerp(float from, float to, float amount) {
    float difference = Mathf::Repeat(to - from, 360.0f);
    if (difference > 180.0f) difference -= 360.0f;
    return from + difference * amount;
}

}  // namespace

void CameraMovement::Visit(FieldVisitor& visitor) {
    visitor.Field("_verticalRotationTransform", _verticalRotationTransform);
    visitor.Field("_horizontalRotationTransform", _horizontalRotationTransform);
    visitor.Field("_cameraZoomContainer", _cameraZoomContainer);
    visitor.Field("_cameraTransform", _cameraTransform);
    visitor.Field("_visualZoomContainer", _visualZoomContainer);
    visitor.Field("_responsiveness", _responsiveness);
    visitor.Field("_friction", _friction);
    visitor.Field("_discreteRotationCurve", _discreteRotationCurve);
    visitor.Field("_verticalRotationRange", _verticalRotationRange);
    visitor.Field("_verticalRotationRangeStartClamp", _verticalRotationRangeStartClamp);
    visitor.Field("_horizontalRotationRangeOffset", _horizontalRotationRangeOffset);
    visitor.Field("_horizontalRotationRange", _horizontalRotationRange);
    visitor.Field("_horizontalRotationRangeStartClamp", _horizontalRotationRangeStartClamp);
    visitor.Field("_maxZoom", _maxZoom);
    visitor.Field("_minZoom", _minZoom);
    visitor.Field("_clampSmoothCurve", _clampSmoothCurve);
    visitor.Field("_rotationIsLockedIn2D", _rotationIsLockedIn2D);
    visitor.Field("_startVerticalAngle", _startVerticalAngle);
    visitor.Field("_startHorizontalAngle", _startHorizontalAngle);
    visitor.Field("_startZoom", _startZoom);
    visitor.Field("_startZoomMobile", _startZoomMobile);
    visitor.Field("_dollyZoom", _dollyZoom);
    visitor.Field("_verticalRotationSpeed", _verticalRotationSpeed);
    visitor.Field("_verticalRotationTargetSpeed", _verticalRotationTargetSpeed);
    visitor.Field("_horizontalRotationSpeed", _horizontalRotationSpeed);
    visitor.Field("_horizontalRotationTargetSpeed", _horizontalRotationTargetSpeed);
    visitor.Field("_zoomTargetSpeed", _zoomTargetSpeed);
    visitor.Field("_zoomSpeed", _zoomSpeed);
    visitor.Field("_cameraSystem", _cameraSystem);
    VisitBusyFlag(visitor, "_isPlayingDiscreteAnimation", _isPlayingDiscreteAnimation);
    VisitBusyFlag(visitor, "_isPlayingDollyZoomAnimation", _isPlayingDollyZoomAnimation);
    visitor.Field("_originalCameraFov", _originalCameraFov);
    visitor.Field("CurrentZoom", CurrentZoom);
    visitor.Field("_isAnimatingPerspective", _isAnimatingPerspective);
}

// The field of view has to be read before a switch animates it, since the orthographic size is
// computed from it later; with no camera the default of 60 stays.
void CameraMovement::Awake() {
    _cameraSystem = GetComponent<CameraData>();
    if (Camera* camera = RigCamera()) _originalCameraFov = camera->fieldOfView;
}

void CameraMovement::Start() {
    // On phones a 0 means "no separate start zoom".
    CurrentZoom = Application::isMobilePlatform() && _startZoomMobile != 0.0f ? _startZoomMobile : _startZoom;
    PlaceAndSyncZoom();
}

// Acceleration and friction work per step, with no delta time in them, so a different fixed step
// length changes how fast speeds build up and die away.
void CameraMovement::FixedUpdate() {
    UpdateRotationLogic();
    UpdateZoomLogic();
}

void CameraMovement::Update() {
    ApplyZoomFromSpeed();
    if (!Perspective::Is2D()) ApplyRotationFromSpeed();
    if (_visualZoomContainer) {
        Vector3 position = _visualZoomContainer->localPosition();
        // Zoom is a negative depth, so Max picks the nearer value: a CurrentZoom of -35 gives -20,
        // while -12 stays -12.
        position.z = Mathf::Max(CurrentZoom, kVisualZoomLimit);
        _visualZoomContainer->SetLocalPosition(position);
    }
}

// Steps a speed by _responsiveness * target without passing the target: with 0.1 and a target of
// 50, 0 becomes 5 and 48 becomes 50. A speed already past the target on the same side, as after an
// impulse, is returned unchanged and left to friction; a target of 0 always ends up there. A speed
// of -80 against a target of 50 steps to -75 and is then cut to -50.
float CameraMovement::Accelerate(float current, float target) const {
    bool atOrBeyondPositive = current >= target && current >= 0.0f && target >= 0.0f;
    bool atOrBeyondNegative = current <= target && current <= 0.0f && target <= 0.0f;
    if (atOrBeyondPositive || atOrBeyondNegative) return current;
    float limit = Mathf::Abs(target);
    return Mathf::Clamp(current + _responsiveness * target, -limit, limit);
}

float CameraMovement::ApplyFriction(float speed) const {
    float result = speed * (1.0f - _friction);
    return Mathf::Abs(result) < kSpeedRestThreshold ? 0.0f : result;
}

// Friction comes after acceleration, so a held target is not fully reached: with _responsiveness
// 1, _friction 0.1 and a target of 50 the speed settles at 45.
void CameraMovement::UpdateRotationLogic() {
    _verticalRotationSpeed = ApplyFriction(Accelerate(_verticalRotationSpeed, _verticalRotationTargetSpeed));
    _horizontalRotationSpeed = ApplyFriction(Accelerate(_horizontalRotationSpeed, _horizontalRotationTargetSpeed));
}

void CameraMovement::UpdateZoomLogic() { _zoomSpeed = ApplyFriction(Accelerate(_zoomSpeed, _zoomTargetSpeed)); }

// At a zoom of -5.2, a speed of 30 and a frame of 0.02 s the zoom becomes -4.6 and is put back to
// -5. The speed is not cleared at a limit; it fades through friction.
void CameraMovement::ApplyZoomFromSpeed() {
    CurrentZoom += _zoomSpeed * Time::deltaTime();
    PlaceAndSyncZoom();
    if (CurrentZoom > _maxZoom) {
        CurrentZoom = _maxZoom;
        PlaceAndSyncZoom();
    }
    // Checked last, so with crossed limits the far one wins.
    if (CurrentZoom < _minZoom) {
        CurrentZoom = _minZoom;
        PlaceAndSyncZoom();
    }
}

void CameraMovement::ApplyRotationFromSpeed() {
    // At rest the pose stays as it is; rewriting it would only mark the rig moved every frame.
    if (_verticalRotationSpeed != 0.0f) SetVerticalRotation(CurrentPitch() + _verticalRotationSpeed * Time::deltaTime());
    // Yaw subtracts its speed where pitch adds it, so a positive horizontal speed lowers the yaw.
    if (_horizontalRotationSpeed != 0.0f)
        SetHorizontalRotation(CurrentYaw() - _horizontalRotationSpeed * Time::deltaTime());
}

void CameraMovement::SetTargetRotationSpeed(Vector2 rotationSpeed) {
    _horizontalRotationTargetSpeed = rotationSpeed.x;
    _verticalRotationTargetSpeed = rotationSpeed.y;
}

void CameraMovement::ApplyRotationSpeed(Vector2 speed) {
    _horizontalRotationSpeed += speed.x;
    _verticalRotationSpeed += speed.y;
}

void CameraMovement::SetTargetZoomSpeed(float zoomSpeed) { _zoomTargetSpeed = zoomSpeed; }

void CameraMovement::ApplyZoomSpeed(float zoomSpeed) { _zoomSpeed += zoomSpeed; }

void CameraMovement::SetZoom(float zoomLevel) {
    CurrentZoom = zoomLevel;
    PlaceAndSyncZoom();
}

void CameraMovement::PlaceAndSyncZoom() {
    MoveCameraToCurrentZoom();
    SyncZoomWithOrthographicSize();
}

void CameraMovement::MoveCameraToCurrentZoom() {
    if (!_cameraZoomContainer) return;
    float z = Perspective::Is2D() ? TwoDimensionalCameraZoom : CurrentZoom;
    _cameraZoomContainer->SetLocalPosition({0.0f, 0.0f, z});
}

// Uses the saved field of view, not the live one, which a switch may be animating. During a switch
// the size is left alone; the first Update after the flag clears brings it up to date.
void CameraMovement::SyncZoomWithOrthographicSize() {
    if (_isPlayingDollyZoomAnimation) return;
    if (Camera* camera = RigCamera())
        camera->orthographicSize = CameraHelper::OrthographicSizeFromFOVAndDistance(_originalCameraFov, -CurrentZoom);
}

float CameraMovement::CurrentVerticalAngle() const {
    return _verticalRotationTransform ? _verticalRotationTransform->localEulerAngles().x : 0.0f;
}

float CameraMovement::CurrentPitch() const {
    return _verticalRotationTransform ? _verticalRotationTransform->eulerAngles().x : 0.0f;
}

float CameraMovement::CurrentYaw() const {
    return _horizontalRotationTransform ? _horizontalRotationTransform->eulerAngles().y : 0.0f;
}

void CameraMovement::SetVerticalRotation(float newRotation) {
    if (!_verticalRotationTransform) return;
    float result = SmoothAngleClamp(CurrentPitch(), newRotation, 0.0f, _verticalRotationRangeStartClamp,
                                    _verticalRotationRange, _clampSmoothCurve);
    _verticalRotationTransform->SetRotation(Quaternion::Euler(result, 0.0f, 0.0f));
    CleanRotation(*_verticalRotationTransform, {1.0f, 0.0f, 0.0f});
}

void CameraMovement::SetHorizontalRotation(float newRotation) {
    if (!_horizontalRotationTransform) return;
    if (_horizontalRotationRange > 0.0f)
        newRotation = SmoothAngleClamp(CurrentYaw(), newRotation, _horizontalRotationRangeOffset,
                                       _horizontalRotationRangeStartClamp, _horizontalRotationRange, _clampSmoothCurve);
    _horizontalRotationTransform->SetRotation(Quaternion::Euler(0.0f, newRotation, 0.0f));
    CleanRotation(*_horizontalRotationTransform, {0.0f, 1.0f, 0.0f});
}

void CameraMovement::ApplyHorizontalRotation(float rotationToApply) {
    SetHorizontalRotation(CurrentYaw() + rotationToApply);
}

// Writes the world angles back as local ones with all but one axis set to 0. The setters have just
// written a pure world pitch or yaw, so a turned parent adds its own rotation again instead of
// being cancelled out.
void CameraMovement::CleanRotation(Transform& transform, Vector3 cleanFactors) {
    transform.SetLocalRotation(Quaternion::Euler(Vector3::Scale(transform.eulerAngles(), cleanFactors)));
}

// Decides how much of a step is let through. With offset 0, start 45 and end 75, a step from 50 to
// 40 passes whole because it heads back to 0, and one from 74 to 76 leaves 74. From 50 to 60 the
// depth is (60 - 45) / 30 = 0.5, so a linear curve passes half the step and gives 55.
float CameraMovement::SmoothAngleClamp(float existingRotation, float newRotation, float offset,
                                       float startSmoothClampFromOffset, float endSmoothClampFromOffset,
                                       const AnimationCurve& smoothCurve) {
    float fromOffset = newRotation - offset;
    // Large angles count as negative ones: with offset 0, 350 becomes -10 and so lies 10 away, not
    // 350.
    if (fromOffset >= offset + 180.0f) fromOffset -= 360.0f;
    float distance = Mathf::Abs(fromOffset);
    // A step that would leave the hard limit is refused whole.
    if (distance > endSmoothClampFromOffset) return existingRotation;
    float step = newRotation - existingRotation;
    bool towardsZero = (newRotation < 180.0f && step <= 0.0f) || (newRotation >= 180.0f && step >= 0.0f);
    if (towardsZero || distance < startSmoothClampFromOffset) return newRotation;
    float depth = (distance - startSmoothClampFromOffset) / (endSmoothClampFromOffset - startSmoothClampFromOffset);
    return existingRotation + step * smoothCurve.Evaluate(depth);
}

float CameraMovement::DiscreteYaw() const {
    return _cameraSystem ? _cameraSystem->GetDiscreteHorizontalRotation().eulerAngles().y : CurrentYaw();
}

Camera* CameraMovement::RigCamera() const { return _cameraSystem ? _cameraSystem->Camera() : nullptr; }

// The callback runs only for a switch that was carried out, and before the busy flag clears, so a
// switch that begins inside it is dropped. Leftover zoom speed is cleared first so that it does
// not shift CurrentZoom during the animation.
Routine CameraMovement::AnimateToPerspective(Perspective::Mode perspectiveMode,
                                             std::function<void()> OnAnimationCompleted) {
    // A switch that is already running keeps going; the new request is dropped.
    if (_isPlayingDollyZoomAnimation) co_return;
    _isPlayingDollyZoomAnimation = true;
    _zoomSpeed = 0.0f;
    if (perspectiveMode == Perspective::Mode::TwoDimensional) co_await Animate3DTo2D();
    else co_await Animate2DTo3D();
    if (OnAnimationCompleted) OnAnimationCompleted();
    _isPlayingDollyZoomAnimation = false;
}

// The turn to the discrete yaw runs beside the dolly zoom and is not awaited. With no camera or no
// dolly zoom the mode changes without any wait, while the turn still plays.
Routine CameraMovement::Animate3DTo2D() {
    _isAnimatingPerspective = true;
    Perspective::NotifyPerspectiveToBeChanged(Perspective::Mode::TwoDimensional);
    StartRoutine(SnapToClosestTwoDimensionalPerspective());
    if (Camera* camera = RigCamera(); camera && _dollyZoom)
        co_await _dollyZoom->Animate(kPerspectiveAnimationDuration, -CurrentZoom, camera->fieldOfView,
                                     kTwoDimensionalFov, _originalCameraFov);
    Perspective::Change(Perspective::Mode::TwoDimensional);
    // Has to follow the mode change, because Is2D decides whether the depth is -29 or CurrentZoom.
    MoveCameraToCurrentZoom();
    _isAnimatingPerspective = false;
}

Routine CameraMovement::Animate2DTo3D() {
    _isAnimatingPerspective = true;
    Perspective::NotifyPerspectiveToBeChanged(Perspective::Mode::ThreeDimensional);
    StartRoutine(AnimateDiscreteRotation(DiscreteYaw(), kThreeDimensionalPitch, kDiscreteRotationDuration));
    if (_dollyZoom)
        co_await _dollyZoom->Animate(kPerspectiveAnimationDuration, -CurrentZoom, kTwoDimensionalFov,
                                     _originalCameraFov, _originalCameraFov);
    else Perspective::Change(Perspective::Mode::ThreeDimensional);
    _isAnimatingPerspective = false;
}

// Speeds and targets are cleared because the mode can still be 3D, and Update would then go on
// adding them to the angles that the animation sets.
Routine CameraMovement::SnapToClosestTwoDimensionalPerspective() {
    _horizontalRotationSpeed = 0.0f;
    _horizontalRotationTargetSpeed = 0.0f;
    _verticalRotationSpeed = 0.0f;
    _verticalRotationTargetSpeed = 0.0f;
    co_await AnimateDiscreteRotation(DiscreteYaw(), 0.0f, kDiscreteRotationDuration);
}

// Starts from the discrete yaw: at 270 a direction of 1 aims at 360, which ShortArcLerp reaches as
// a turn of +90. Requests during a running turn are dropped, not queued.
void CameraMovement::DiscreteHorizontalRotation(float direction) {
    if (_isPlayingDiscreteAnimation || _rotationIsLockedIn2D) return;
    StartRoutine(AnimateDiscreteRotation(DiscreteYaw() + 90.0f * direction, 0.0f, kDiscreteRotationDuration));
}

// The curve value is clamped, so an overshooting curve cannot carry the rig past the target. A
// duration of 0 skips the loop and sets the target at once.
Routine CameraMovement::AnimateDiscreteRotation(float targetHorizontalRotation, float targetVerticalRotation,
                                                float duration) {
    _isPlayingDiscreteAnimation = true;
    float startHorizontal = CurrentYaw();
    float startVertical = CurrentPitch();
    for (float t = 0.0f; t < duration; t += Time::deltaTime()) {
        float amount = Mathf::Clamp01(_discreteRotationCurve.Evaluate(t / duration));
        SetHorizontalRotation(ShortArcLerp(startHorizontal, targetHorizontalRotation, amount));
        SetVerticalRotation(ShortArcLerp(startVertical, targetVerticalRotation, amount));
        co_await NextFrame{};
    }
    // The loop can end before amount has reached 1, so the exact target is written here.
    SetHorizontalRotation(targetHorizontalRotation);
    SetVerticalRotation(targetVerticalRotation);
    _isPlayingDiscreteAnimation = false;
}

}  // namespace jorvel
