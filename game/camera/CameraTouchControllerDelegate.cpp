/*
 * Turns touch events into camera motion through the _cameraMovement it works on. Start subscribes
 * once, and from then on the events drive everything. Pinches act through the difference between
 * successive finger spreads, while drags become rotation speed in 3D or add up to discrete turns
 * in 2D.
 */
#include "game/camera/CameraTouchControllerDelegate.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/camera/CameraMovement.h"
#include "game/camera/Perspective.h"
#include "game/input/TouchInputManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(CameraTouchControllerDelegate)

namespace {
constexpr float kNonZeroSquared = 1e-10f;
// Share of the screen reference size a 2D drag must cover to turn the view.
constexpr float kDragForTurn = 0.02f;
}  // namespace

void CameraTouchControllerDelegate::Visit(FieldVisitor& visitor) {
    CameraBaseController::Visit(visitor);
    visitor.Field("_accumulatedHorizontalDragFor2D", _accumulatedHorizontalDragFor2D);
    visitor.Field("_zoomDistanceLastFrame", _zoomDistanceLastFrame);
}

void CameraTouchControllerDelegate::Start() {
    TouchInputManager* touch = TouchInputManager::Instance();
    if (!touch) return;
    zoom_ = touch->OnZoom.Connect([this](float zoomAmount) { Zoom(zoomAmount); });
    zoomEnd_ = touch->OnZoomEnd.Connect([this] { ZoomEnd(); });
    rotation_ = touch->OnCameraRotation.Connect([this](Vector2 movement) { RotateCamera(movement); });
}

void CameraTouchControllerDelegate::Zoom(float zoomAmount) {
    float previous = _zoomDistanceLastFrame;
    _zoomDistanceLastFrame = zoomAmount;
    // The first frame of a pinch only records the spread.
    if (previous == 0.0f || !_cameraMovement) return;
    if (zoomAmount != previous) _cameraMovement->StopAllZoomAnimations();
    // The change in spread drives the zoom: going from 0.20 to 0.25 applies 0.05 times _zoomSpeed.
    _cameraMovement->ApplyZoomSpeed((zoomAmount - previous) * _zoomSpeed);
}

// Without this reset the next pinch would measure its first spread against the last one of this
// pinch and make the zoom jump.
void CameraTouchControllerDelegate::ZoomEnd() { _zoomDistanceLastFrame = 0.0f; }

void CameraTouchControllerDelegate::RotateCamera(Vector2 inputDirectionRelative) {
    if (!_cameraMovement) return;
    // The limit is on the squared length, so movements shorter than 0.00001 leave running rotation
    // animations alone.
    if (inputDirectionRelative.sqrMagnitude() >= kNonZeroSquared) _cameraMovement->StopAllRotationAnimations();
    if (Perspective::Is3D()) {
        _cameraMovement->ApplyRotationSpeed(inputDirectionRelative * -_rotationSpeed);
        return;
    }
    _accumulatedHorizontalDragFor2D += inputDirectionRelative.x;
    // Drags of 0.008 three times reach 0.024, pass 0.02 and give one turn of +1; the sum then
    // restarts at zero, dropping the extra 0.004. Opposite drags cancel out.
    if (Mathf::Abs(_accumulatedHorizontalDragFor2D) > kDragForTurn) {
        _cameraMovement->DiscreteHorizontalRotation(_accumulatedHorizontalDragFor2D > 0.0f ? 1.0f : -1.0f);
        _accumulatedHorizontalDragFor2D = 0.0f;
    }
}

}  // namespace jorvel
