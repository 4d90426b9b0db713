#include "game/camera/CameraMouseControllerDelegate.h"

#include <algorithm>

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
#if defined(__APPLE__)
// Trackpads and mice there report scrolling in many small steps.
constexpr float kScrollFactor = 0.05f;
#else
constexpr float kScrollFactor = 1.0f;
#endif

}  // namespace

void CameraMouseControllerDelegate::Visit(FieldVisitor& visitor) {
    CameraBaseController::Visit(visitor);
    visitor.Field("_accumulatedHorizontalDragFor2D", _accumulatedHorizontalDragFor2D);
}

void CameraMouseControllerDelegate::ListenToRotationInput() {
    Vector2 drag = ReadRotationInput();
    if (drag.sqrMagnitude() >= kNonZeroSquared) _cameraMovement->StopAllRotationAnimations();
    if (Perspective::Is3D()) {
        float reference = static_cast<float>(std::max(Screen::width(), Screen::height()));
        if (reference <= 0.0f) return;
        _cameraMovement->ApplyRotationSpeed(drag / reference * -_rotationSpeed);
        return;
    }
    _accumulatedHorizontalDragFor2D += drag.x;
    if (Mathf::Abs(_accumulatedHorizontalDragFor2D) > kDragForTurn * static_cast<float>(Screen::width())) {
        _cameraMovement->DiscreteHorizontalRotation(_accumulatedHorizontalDragFor2D > 0.0f ? 1.0f : -1.0f);
        _accumulatedHorizontalDragFor2D = 0.0f;
    }
}

void CameraMouseControllerDelegate::ListenToZoomInput() {
    float scroll = ReadZoomInput();
    if (scroll != 0.0f) _cameraMovement->StopAllZoomAnimations();
    _cameraMovement->ApplyZoomSpeed(kScrollFactor * scroll * _zoomSpeed);
}

}  // namespace jorvel
