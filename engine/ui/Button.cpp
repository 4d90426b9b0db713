/*
 * Turns finger events and the polled left mouse button into clicks on a rectangle. Both inputs
 * share one press, pressedBy_: whichever starts inside first holds it, and others are ignored
 * until it ends. Touches arrive through connections made while the button is enabled, the mouse is
 * compared with its last state in Update, and both end in Release, which decides whether to click.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touches.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(Button)

bool Button::Contains(Vector2 screenPoint) {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return false;
    const auto corners = rect->GetWorldCorners();
    // Grows a box from the first corner, edges included, so a rotated rectangle is hit anywhere in
    // its upright bounding box.
    Vector2 min(corners[0].x, corners[0].y), max = min;
    for (const Vector3& corner : corners) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
    }
    return screenPoint.x >= min.x && screenPoint.x <= max.x && screenPoint.y >= min.y && screenPoint.y <= max.y;
}

void Button::OnEnable() {
    if (!InputSystem::Exists()) return;
    Touches& touches = InputSystem::Instance().touches();
    fingerDown_ = touches.onFingerDown.Connect([this](const Touch& touch) { OnFingerDown(touch); });
    fingerUp_ = touches.onFingerUp.Connect([this](const Touch& touch) { OnFingerUp(touch); });
    // A button that appears under a held mouse button waits for the next press.
    mouseWasDown_ = InputSystem::Instance().mouse().IsPressed("leftButton");
}

void Button::OnDisable() {
    fingerDown_.Disconnect();
    fingerUp_.Disconnect();
    // Forgets the press, so letting go after the button is enabled again clicks nothing.
    pressedBy_.reset();
}

void Button::OnFingerDown(const Touch& touch) {
    if (!pressedBy_ && Contains(touch.screenPosition)) pressedBy_ = touch.touchId;
}

void Button::OnFingerUp(const Touch& touch) {
    // An empty pressedBy_ equals no id, so fingers that went down elsewhere are ignored. A phase
    // other than Ended drops the press without a click.
    if (pressedBy_ == touch.touchId) Release(touch.screenPosition, touch.phase == TouchPhase::Ended);
}

void Button::Update() {
    if (!InputSystem::Exists()) return;
    const InputDevice& mouse = InputSystem::Instance().mouse();
    const bool down = mouse.IsPressed("leftButton");
    const Vector2 at = mouse.Read("position").value_or(Vector2());
    // Only the change from up to down starts a press; dragging a held mouse onto the button does
    // not.
    if (down && !mouseWasDown_ && !pressedBy_ && Contains(at)) pressedBy_ = kMouse;
    if (!down && mouseWasDown_ && pressedBy_ == kMouse) Release(at, true);
    mouseWasDown_ = down;
}

void Button::Release(Vector2 at, bool clicks) {
    // Cleared before the callbacks run, so a handler already finds the button free for a new
    // press.
    pressedBy_.reset();
    if (clicks && interactable && Contains(at)) onClick.Invoke();
}

void Button::Visit(FieldVisitor& visitor) { visitor.Field("interactable", interactable); }

}  // namespace jorvel
