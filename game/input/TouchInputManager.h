#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace jorvel {

// The one touch object the game listens to: the recognisers raise requests, the hub re-raises them
// as game events. The first hub stays; a later one removes its own object.
class TouchInputManager final : public Component {
    JORVEL_COMPONENT(TouchInputManager)

    static TouchInputManager* Instance() { return instance_.get(); }

    Event<Vector3> OnDirectionInput;
    Event<> OnMoveInput;
    Event<> OnUndoInput;
    Event<> OnResetLevelStart;
    Event<> OnResetLevelEnd;
    Event<> OnResetLevelPerformed;
    Event<Vector2> OnCameraRotation;
    Event<> OnMenuInput;
    Event<float> OnZoom;
    Event<> OnZoomEnd;
    Event<> OnPerspectiveChange;
    Event<> OnSwitchPlayerInput;

protected:
    void Awake() override;

private:
    static inline Ref<TouchInputManager> instance_;
    static const bool resetRegistered_;
};

}  // namespace jorvel
