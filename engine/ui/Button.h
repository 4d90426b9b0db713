#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace jorvel {

struct Touch;

// A rectangle that can be clicked: pressed and let go inside its RectTransform, by a finger or the
// left mouse button. It sits under a screen-space canvas; a press that slides out before it is let
// go, or a finger the platform cancels, clicks nothing.
class Button final : public Component {
    JORVEL_COMPONENT(Button)

    // When unset the button still takes its presses but clicks nothing.
    bool interactable = true;
    Event<> onClick;

    // A screen point in pixels, origin bottom left.
    bool Contains(Vector2 screenPoint);

    void Visit(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static constexpr int kMouse = -1;

    void OnFingerDown(const Touch& touch);
    void OnFingerUp(const Touch& touch);
    void Release(Vector2 at, bool clicks);

    // The touch id, or kMouse, of the press under way.
    std::optional<int> pressedBy_;
    bool mouseWasDown_ = false;
    ScopedConnection fingerDown_;
    ScopedConnection fingerUp_;
};

}  // namespace jorvel
