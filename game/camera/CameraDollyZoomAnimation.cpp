#include "game/camera/CameraDollyZoomAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/camera/CameraData.h"
#include "game/camera/CameraHelper.h"
#include "game/camera/CameraMovement.h"
#include "game/camera/Perspective.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(CameraDollyZoomAnimation)

namespace {
// Clip planes of the undollied camera; they move back with the dolly.
constexpr float kNearestClipPlane = 0.3f;
constexpr float kFarClipPlane = 100.0f;
}  // namespace

void CameraDollyZoomAnimation::Visit(FieldVisitor& visitor) {
    visitor.Field("_cameraDollyZoomContainer", _cameraDollyZoomContainer);
    visitor.Field("_perspectiveCurve", _perspectiveCurve);
    visitor.Field("_cameraMovement", _cameraMovement);
    visitor.Field("_cameraSystem", _cameraSystem);
}

void CameraDollyZoomAnimation::Awake() { _cameraSystem = GetComponent<CameraData>(); }

Routine CameraDollyZoomAnimation::Animate(float duration, float currentDistance, float startFov, float targetFov,
                                          float originalCameraFov) {
    // The height of the view at the pivot in the normal 3D view; kept all the way.
    float frustumHeight = CameraHelper::FrustumHeightAtDistance(originalCameraFov, currentDistance);
    ChangeFovButKeepViewAngle(frustumHeight, startFov);
    co_await EndOfFrame{};
    // The dolly needs a perspective camera in both directions; a switch to 2D ends orthographic later.
    Perspective::Change(Perspective::Mode::ThreeDimensional);
    for (float t = 0.0f; t < duration; t += Time::deltaTime()) {
        float amount = Mathf::Clamp01(_perspectiveCurve.Evaluate(t / duration));
        ChangeFovButKeepViewAngle(frustumHeight, startFov + (targetFov - startFov) * amount);
        co_await NextFrame{};
    }
    // The last step falls short of the end; finish exactly on the target field of view.
    ChangeFovButKeepViewAngle(frustumHeight, targetFov);
    SetZoomForDollyAnimation(0.0f);
}

void CameraDollyZoomAnimation::ChangeFovButKeepViewAngle(float frustumHeight, float newFov) {
    float distance = CameraHelper::DistanceFromHeightAndFov(newFov, frustumHeight);
    float currentZoom = _cameraMovement ? _cameraMovement->CurrentZoom : 0.0f;
    SetZoomForDollyAnimation(-distance - currentZoom);
    if (Camera* camera = _cameraSystem ? _cameraSystem->Camera() : nullptr) camera->fieldOfView = newFov;
}

void CameraDollyZoomAnimation::SetZoomForDollyAnimation(float zoomLevel) {
    if (_cameraDollyZoomContainer) _cameraDollyZoomContainer->SetLocalPosition({0.0f, 0.0f, zoomLevel});
    if (Camera* camera = _cameraSystem ? _cameraSystem->Camera() : nullptr) {
        camera->nearClipPlane = Mathf::Max(-zoomLevel, kNearestClipPlane);
        camera->farClipPlane = kFarClipPlane - zoomLevel;
    }
}

}  // namespace jorvel
