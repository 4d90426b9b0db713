#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"

namespace jorvel {

class CameraData;
class CameraMovement;

// Changes the field of view while pulling the camera along its view axis so that the picture at the
// pivot keeps its size; this makes the change between perspective and orthographic look continuous.
class CameraDollyZoomAnimation final : public Component {
    JORVEL_COMPONENT(CameraDollyZoomAnimation)

    Routine Animate(float duration, float currentDistance, float startFov, float targetFov, float originalCameraFov);
    void ChangeFovButKeepViewAngle(float frustumHeight, float newFov);
    void SetZoomForDollyAnimation(float zoomLevel);

    void Visit(FieldVisitor& visitor) override;

    Ref<Transform> _cameraDollyZoomContainer;
    AnimationCurve _perspectiveCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Ref<CameraMovement> _cameraMovement;
    Ref<CameraData> _cameraSystem;

protected:
    void Awake() override;
};

}  // namespace jorvel
