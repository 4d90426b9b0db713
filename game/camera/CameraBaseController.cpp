/*
 * Runs the input loop that camera controllers share. Awake turns on touch tracking and looks up
 * the CameraMovement; Update then calls the two listen hooks, which subclasses override and which
 * can use the Read helpers.
 */
#include "game/camera/CameraBaseController.h"

#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touches.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/camera/CameraMovement.h"

namespace jorvel {

void CameraBaseController::Visit(FieldVisitor& visitor) {
    visitor.Field("_cameraMovement", _cameraMovement);
    visitor.Field("_rotationSpeed", _rotationSpeed);
    visitor.Field("_zoomSpeed", _zoomSpeed);
    visitor.Field("_cameraRotationInputAction", _cameraRotationInputAction);
    visitor.Field("_cameraZoomInputAction", _cameraZoomInputAction);
}

void CameraBaseController::Awake() {
    // The touch gestures read the tracked fingers; nothing else turns the tracking on.
    if (InputSystem::Exists()) InputSystem::Instance().touches().Enable();
    _cameraMovement = GetComponent<CameraMovement>();
}

void CameraBaseController::Update() {
    // The hooks do not run while _cameraMovement is null, so overrides may use it without a check
    // of their own.
    if (!_cameraMovement) return;
    ListenToRotationInput();
    ListenToZoomInput();
}

Vector2 CameraBaseController::ReadRotationInput() const {
    // An action that does not resolve reads as no input, just like a control at rest.
    InputAction* action = _cameraRotationInputAction.Resolve();
    return action ? action->ReadValue<Vector2>() : Vector2::zero();
}

float CameraBaseController::ReadZoomInput() const {
    InputAction* action = _cameraZoomInputAction.Resolve();
    return action ? action->ReadValue<float>() : 0.0f;
}

}  // namespace jorvel
