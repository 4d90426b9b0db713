/*
 * Declares a camera rig driven by speeds, with its tuning values and running state as public
 * fields. Callers either hold a target speed or add an impulse, while the direct setters bypass
 * the speeds and change the pose at once. Zoom is a negative depth, so the near limit is the
 * larger number, and CurrentDistance turns it into a positive length.
 */
#pragma once

#include <functional>

#include "engine/core/BusyFlag.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "game/camera/Perspective.h"

namespace jorvel {

class Camera;
class CameraData;
class CameraDollyZoomAnimation;

// Orbits and zooms the camera rig with inertia: input sets target speeds or adds impulses, the speeds
// follow at the fixed step and are integrated every frame through soft angle clamps and hard zoom
// limits. Also animates the 2D/3D switch and the 90° turns of the 2D view.
class CameraMovement final : public Component {
    JORVEL_COMPONENT(CameraMovement)

    // The orthographic camera of the 2D view stands this far behind the pivot.
    static constexpr float TwoDimensionalCameraZoom = -29.0f;

    float CurrentVerticalAngle() const;
    float CurrentDistance() const { return -CurrentZoom; }
    bool IsAnimatingPerspective() const { return _isAnimatingPerspective; }
    float MinZoom() const { return _minZoom; }
    float StartVerticalAngle() const { return _startVerticalAngle; }
    float StartHorizontalAngle() const { return _startHorizontalAngle; }
    float StartZoom() const { return _startZoom; }

    // A target stays in force until it is set again or the switch to 2D clears it, so a caller has
    // to send zero to let the rig come to rest.
    void SetTargetRotationSpeed(Vector2 rotationSpeed);
    // Adds to the current speed once; friction then wears it off.
    void ApplyRotationSpeed(Vector2 speed);
    void SetTargetZoomSpeed(float zoomSpeed);
    void ApplyZoomSpeed(float zoomSpeed);
    // Takes the value without a limit check; the next Update brings it within the zoom limits.
    void SetZoom(float zoomLevel);
    void SetVerticalRotation(float newRotation);
    void SetHorizontalRotation(float newRotation);
    void ApplyHorizontalRotation(float rotationToApply);
    void MoveCameraToCurrentZoom();
    void SyncZoomWithOrthographicSize();
    // Only raises the event; the routines of this class do not listen to it.
    void StopAllRotationAnimations() { OnStopRotationAnimations.Invoke(); }
    void StopAllZoomAnimations() { OnStopZoomAnimations.Invoke(); }

    // The speed rules, shared by the three speeds.
    float Accelerate(float current, float target) const;
    float ApplyFriction(float speed) const;
    static float SmoothAngleClamp(float existingRotation, float newRotation, float offset,
                                  float startSmoothClampFromOffset, float endSmoothClampFromOffset,
                                  const AnimationCurve& smoothCurve);

    // The perspective switch and the 90° turns of the 2D view.
    Routine AnimateToPerspective(Perspective::Mode perspectiveMode, std::function<void()> OnAnimationCompleted);
    Routine Animate3DTo2D();
    Routine Animate2DTo3D();
    Routine SnapToClosestTwoDimensionalPerspective();
    void DiscreteHorizontalRotation(float direction);
    Routine AnimateDiscreteRotation(float targetHorizontalRotation, float targetVerticalRotation, float duration);

    void Visit(FieldVisitor& visitor) override;

    Ref<Transform> _verticalRotationTransform;
    Ref<Transform> _horizontalRotationTransform;
    Ref<Transform> _cameraZoomContainer;
    Ref<Transform> _cameraTransform;
    Ref<Transform> _visualZoomContainer;
    // Share of the target speed gained per fixed step.
    float _responsiveness = 1.0f;
    // Share of the speed lost per fixed step; at 1 nothing carries over from one step to the next.
    float _friction = 1.0f;
    AnimationCurve _discreteRotationCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float _verticalRotationRange = 75.0f;
    // Must stay below _verticalRotationRange, because the width between the two is the divisor in
    // SmoothAngleClamp; with these defaults it is 75 - 45 = 30 degrees.
    float _verticalRotationRangeStartClamp = 45.0f;
    float _horizontalRotationRangeOffset = 0.0f;
    // At 0 the yaw is free and the clamp is skipped.
    float _horizontalRotationRange = 0.0f;
    float _horizontalRotationRangeStartClamp = 0.0f;
    float _maxZoom = -5.0f;
    // The far limit: -20 is further from the pivot than the -5 of _maxZoom.
    float _minZoom = -20.0f;
    AnimationCurve _clampSmoothCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool _rotationIsLockedIn2D = false;
    float _startVerticalAngle = 0.0f;
    float _startHorizontalAngle = 0.0f;
    float _startZoom = -10.0f;
    float _startZoomMobile = 0.0f;
    Ref<CameraDollyZoomAnimation> _dollyZoom;
    float _verticalRotationSpeed = 0.0f;
    float _verticalRotationTargetSpeed = 0.0f;
    float _horizontalRotationSpeed = 0.0f;
    float _horizontalRotationTargetSpeed = 0.0f;
    float _zoomTargetSpeed = 0.0f;
    float _zoomSpeed = 0.0f;
    Ref<CameraData> _cameraSystem;
    // Also set by the turn that a perspective switch starts, so quarter turns are refused during
    // that one too.
    BusyFlag _isPlayingDiscreteAnimation;
    BusyFlag _isPlayingDollyZoomAnimation;
    float _originalCameraFov = 60.0f;
    float CurrentZoom = 0.0f;
    // Clears before the completion callback runs, whereas _isPlayingDollyZoomAnimation clears
    // after it.
    bool _isAnimatingPerspective = false;
    Event<> OnStopZoomAnimations;
    Event<> OnStopRotationAnimations;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void UpdateRotationLogic();
    void UpdateZoomLogic();
    void ApplyZoomFromSpeed();
    void ApplyRotationFromSpeed();
    void PlaceAndSyncZoom();
    float CurrentPitch() const;
    float CurrentYaw() const;
    float DiscreteYaw() const;
    Camera* RigCamera() const;
    static void CleanRotation(Transform& transform, Vector3 cleanFactors);
};

}  // namespace jorvel
