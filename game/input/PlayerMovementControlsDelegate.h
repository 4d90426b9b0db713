#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/InputActionReference.h"
#include "engine/math/Vector3.h"

namespace jorvel {

class PlayerMovementManager;

// Keyboard, gamepad and touch directions and moves into one player's move logic. The direction keys
// double as up and down: in 2D forward and back mean up and down; in 3D repeating forward or back
// toggles to up or down.
class PlayerMovementControlsDelegate final : public Component {
    JORVEL_COMPONENT(PlayerMovementControlsDelegate)

    void OnDirectionForward() { OnDirectionInput(Vector3::forward()); }
    void OnDirectionBack() { OnDirectionInput(Vector3::back()); }
    void OnDirectionLeft() { OnDirectionInput(Vector3::left()); }
    void OnDirectionRight() { OnDirectionInput(Vector3::right()); }
    // A camera-relative direction; the touch hub may also deliver up and down.
    void OnDirectionInput(Vector3 direction);
    void OnMoveInput();

    void Visit(FieldVisitor& visitor) override;

    InputActionReference _forwardInput;
    InputActionReference _backInput;
    InputActionReference _rightInput;
    InputActionReference _leftInput;
    InputActionReference _moveInput;
    Ref<PlayerMovementManager> _playerMovementManager;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    ScopedConnection Subscribe(const InputActionReference& reference, void (PlayerMovementControlsDelegate::*handler)());

    ScopedConnection forward_, back_, right_, left_, move_, touchDirection_, touchMove_;
};

}  // namespace jorvel
