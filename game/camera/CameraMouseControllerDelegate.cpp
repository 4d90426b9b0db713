/*
 * Turns mouse drags and scrolling into calls on the camera movement. Input that is not zero first
 * raises the matching stop event and is then handed on as a speed impulse, which friction wears
 * off later. In the 2D view drags are summed instead, until they are long enough for one turn.
 */
#include "game/camera/CameraMouseControllerDelegate.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/camera/CameraMovement.h"
#include "game/camera/Perspective.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(CameraMouseControllerDelegate)

namespace {

constexpr float kNonZeroSquared = 1e-10f;
// Share of the screen width a 2D drag must cover to turn the view.
constexpr float kDragForTurn = 0.01f;
// Trackpads and mice on macOS report scrolling in many small steps.
constexpr float kMacScrollFactor = 0.05f;

}  // namespace

void CameraMouseControllerDelegate::Visit(FieldVisitor& visitor) {
    CameraBaseController::Visit(visitor);
    visitor.Field("_accumulatedHorizontalDragFor2D", _accumulatedHorizontalDragFor2D);
}

void CameraMouseControllerDelegate::ListenToRotationInput() {
    Vector2 drag = ReadRotationInput();
    if (drag.sqrMagnitude() >= kNonZeroSquared) _cameraMovement->StopAllRotationAnimations();
    if (Perspective::Is3D()) {
        // Dividing by the longer side makes the impulse depend on the share of the screen crossed:
        // 192 pixels at 1920x1080 count as 0.1.
        float reference = static_cast<float>(std::max(Screen::width(), Screen::height()));
        if (reference <= 0.0f) return;
        _cameraMovement->ApplyRotationSpeed(drag / reference * -_rotationSpeed);
        return;
    }
    _accumulatedHorizontalDragFor2D += drag.x;
    // At a width of 1920 the sum must pass 19.2 pixels. Drags in opposite directions cancel out
    // before that.
    if (Mathf::Abs(_accumulatedHorizontalDragFor2D) > kDragForTurn * static_cast<float>(Screen::width())) {
        _cameraMovement->DiscreteHorizontalRotation(_accumulatedHorizontalDragFor2D > 0.0f ? 1.0f : -1.0f);
        _accumulatedHorizontalDragFor2D = 0.0f;
    }
}

void CameraMouseControllerDelegate::ListenToZoomInput() {
    float scroll = ReadZoomInput();
    if (scroll != 0.0f) _cameraMovement->StopAllZoomAnimations();
    float factor = Application::platform() == RuntimePlatform::OSXPlayer ? kMacScrollFactor : 1.0f;
    _cameraMovement->ApplyZoomSpeed(factor * scroll * _zoomSpeed);
}

}  // namespace jorvel
