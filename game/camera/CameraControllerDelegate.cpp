/*
 * Feeds action input to the camera in two ways. Held axes are polled through the base class's
 * Update and become target speeds, while the perspective toggle and the discrete turns arrive as
 * events connected in Start. The view mode decides which rotation input counts: held rotation is
 * ignored in 2D and discrete turns are ignored in 3D, while zoom works in both.
 */
#include "game/camera/CameraControllerDelegate.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/camera/CameraData.h"
#include "game/camera/CameraMovement.h"
#include "game/camera/CameraPerspectiveChanger.h"
#include "game/camera/Perspective.h"
#include "game/core/LevelSettings.h"
#include "engine/core/FindObjects.h"
#include "game/input/TouchInputManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(CameraControllerDelegate)

namespace {
// Compared with a squared length, so the limit is an input of length 0.00001.
constexpr float kNonZeroSquared = 1e-10f;
}  // namespace

void CameraControllerDelegate::Visit(FieldVisitor& visitor) {
    CameraBaseController::Visit(visitor);
    visitor.Field("_togglePerspectiveModeInput", _togglePerspectiveModeInput);
    visitor.Field("_discreteCameraRotation", _discreteCameraRotation);
    visitor.Field("_cameraPerspectiveChanger", _cameraPerspectiveChanger);
    visitor.Field("_levelSettings", _levelSettings);
    visitor.Field("_cameraSystem", _cameraSystem);
}

void CameraControllerDelegate::Awake() {
    // The base call looks up _cameraMovement, on which both listen hooks and the discrete turn
    // depend.
    CameraBaseController::Awake();
    _levelSettings = FindObjectOfType<LevelSettings>();
}

void CameraControllerDelegate::Start() {
    _cameraSystem = FindObjectOfType<CameraData>();
    // A source that does not resolve is simply left unconnected. The handlers capture this, so the
    // connections are held in members of the controller.
    if (InputAction* toggle = _togglePerspectiveModeInput.Resolve())
        toggleAction_ = toggle->performed.Connect(
            [this](const InputAction::CallbackContext& context) { OnPerspectiveModeInputPressed(context); });
    if (TouchInputManager* touch = TouchInputManager::Instance())
        touchToggle_ = touch->OnPerspectiveChange.Connect([this] { OnPerspectiveModeInputPressed(); });
    if (InputAction* discrete = _discreteCameraRotation.Resolve())
        discreteRotationAction_ = discrete->performed.Connect(
            [this](const InputAction::CallbackContext& context) { OnDiscreteRotation(context); });
}

void CameraControllerDelegate::OnPerspectiveModeInputPressed(const InputAction::CallbackContext&) {
    OnPerspectiveModeInputPressed();
}

void CameraControllerDelegate::OnPerspectiveModeInputPressed() {
    if (_cameraPerspectiveChanger) _cameraPerspectiveChanger->TogglePerspective();
}

void CameraControllerDelegate::OnDiscreteRotation(const InputAction::CallbackContext& context) {
    if (Perspective::Is3D() || !_cameraMovement) return;
    // Only the sign counts: 0.2 becomes 1, while 0 and negative values become -1.
    _cameraMovement->DiscreteHorizontalRotation(context.ReadValue<float>() > 0.0f ? 1.0f : -1.0f);
}

void CameraControllerDelegate::ListenToRotationInput() {
    if (Perspective::Is2D()) return;
    Vector2 input = ReadRotationInput();
    // Tested because the speed below is written even at rest; stopping the animations without the
    // test would end them in the first frame.
    if (input.sqrMagnitude() >= kNonZeroSquared) _cameraMovement->StopAllRotationAnimations();
    // Written every frame, so a released stick brings the targets back to 0.
    _cameraMovement->SetTargetRotationSpeed(input * _rotationSpeed);
}

void CameraControllerDelegate::ListenToZoomInput() {
    float input = ReadZoomInput();
    // Unlike rotation, any value other than exactly 0 counts as input here.
    if (input != 0.0f) _cameraMovement->StopAllZoomAnimations();
    // With a _zoomSpeed of 5, an input of -0.5 sets a target of -2.5, and a released control sets
    // 0.
    _cameraMovement->SetTargetZoomSpeed(input * _zoomSpeed);
}

}  // namespace jorvel
