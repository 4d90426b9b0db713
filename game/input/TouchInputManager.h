#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace jorvel {

class TouchInputCameraChecker;
class TouchInputHelper;
class TouchInputPlayerChecker;
class TouchInputUndoChecker;

// The one touch object the game listens to: the recognisers raise requests, the hub re-raises them
// as game events, holding back player moves while another gesture owns the fingers. The first hub
// stays; a later one removes its own object.
class TouchInputManager final : public Component {
    JORVEL_COMPONENT(TouchInputManager)

    static TouchInputManager* Instance() { return instance_.get(); }

    // No player moves during the undo cool-down, a reset hold, a pinch and shortly after it.
    bool MovementIsOk() const;
    // No orbiting while pinching or while the finger that started on the player is down.
    bool RotationIsOk() const;

    void OnDirectionRequest(Vector3 direction);
    void OnPlayerMovementRequest();
    void OnUndoRequest();
    void OnResetLevelStartRequest();
    void OnResetLevelEndRequest();
    void OnResetLevelRequest();
    void OnRotateCameraRequest(Vector2 delta);
    void OnZoomRequest(float spread);
    void OnZoomEndRequest();
    // The touch-screen buttons.
    void OnTouchMenuClicked();
    void OnTouchPerspectiveClicked();
    void OnTouchSwitchPlayerClicked();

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

    void Visit(FieldVisitor& visitor) override;

    Ref<TouchInputHelper> _touchHelper;
    Ref<TouchInputUndoChecker> _touchUndoChecker;
    Ref<TouchInputPlayerChecker> _touchPlayerChecker;
    Ref<TouchInputCameraChecker> _touchInputCameraChecker;

protected:
    void Awake() override;
    void Start() override;

private:
    void BeforeButtonInput();

    std::vector<ScopedConnection> requests_;
    static inline Ref<TouchInputManager> instance_;
    static const bool resetRegistered_;
};

}  // namespace jorvel
