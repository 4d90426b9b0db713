/*
 * Turns input actions and touch events into direction changes and moves on the
 * PlayerMovementManager of the same object. Awake looks up that manager and Start makes the
 * connections. Every direction, from keys or touch, passes through OnDirectionInput, which may
 * remap it before calling ChangeDirection. Without a manager, input is ignored.
 */
#include "game/input/PlayerMovementControlsDelegate.h"

#include "engine/input/InputAction.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/camera/Perspective.h"
#include "game/core/PlayerMovementManager.h"
#include "game/input/TouchInputManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(PlayerMovementControlsDelegate)

namespace {
// Compares with a tolerance: vectors less than 0.00001 apart count as equal, so small float errors
// do not defeat the remapping.
bool Same(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }
}  // namespace

void PlayerMovementControlsDelegate::Visit(FieldVisitor& visitor) {
    visitor.Field("_forwardInput", _forwardInput);
    visitor.Field("_backInput", _backInput);
    visitor.Field("_rightInput", _rightInput);
    visitor.Field("_leftInput", _leftInput);
    visitor.Field("_moveInput", _moveInput);
    visitor.Field("_playerMovementManager", _playerMovementManager);
}

// Replaces whatever value the visited field held before.
void PlayerMovementControlsDelegate::Awake() { _playerMovementManager = GetComponent<PlayerMovementManager>(); }

ScopedConnection PlayerMovementControlsDelegate::Subscribe(const InputActionReference& reference,
                                                           void (PlayerMovementControlsDelegate::*handler)()) {
    InputAction* action = reference.Resolve();
    // An action that does not resolve yields an empty connection, so that one input stays silent
    // while the others still work.
    if (!action) return {};
    return action->performed.Connect([this, handler](const InputAction::CallbackContext&) { (this->*handler)(); });
}

void PlayerMovementControlsDelegate::Start() {
    forward_ = Subscribe(_forwardInput, &PlayerMovementControlsDelegate::OnDirectionForward);
    back_ = Subscribe(_backInput, &PlayerMovementControlsDelegate::OnDirectionBack);
    right_ = Subscribe(_rightInput, &PlayerMovementControlsDelegate::OnDirectionRight);
    left_ = Subscribe(_leftInput, &PlayerMovementControlsDelegate::OnDirectionLeft);
    move_ = Subscribe(_moveInput, &PlayerMovementControlsDelegate::OnMoveInput);
    if (TouchInputManager* touch = TouchInputManager::Instance()) {
        touchDirection_ = touch->OnDirectionInput.Connect([this](Vector3 d) { OnDirectionInput(d); });
        touchMove_ = touch->OnMoveInput.Connect([this] {
            // Touch calls the move with its default argument, while OnMoveInput passes true. The
            // manager is tested when the event arrives, not when the connection is made.
            if (_playerMovementManager) _playerMovementManager->MoveToCurrentPotentialLandable();
        });
    }
}

void PlayerMovementControlsDelegate::OnDestroy() {
    // The handlers capture this, so they are disconnected before the object goes away.
    for (ScopedConnection* c : {&forward_, &back_, &right_, &left_, &move_, &touchDirection_, &touchMove_})
        c->Disconnect();
}

void PlayerMovementControlsDelegate::OnDirectionInput(Vector3 direction) {
    if (!_playerMovementManager) return;
    Vector3 d = direction;
    if (Perspective::Is2D()) {
        // In 2D the remapping does not depend on the direction already chosen. Left, right, up and
        // down pass through unchanged.
        if (Same(direction, Vector3::forward())) d = Vector3::up();
        if (Same(direction, Vector3::back())) d = Vector3::down();
    } else if (_playerMovementManager->DirectionAlreadyChosen(d)) {
        // The else chain allows one swap per input. If forward is chosen and comes again, d
        // becomes up; a separate second test would turn it straight back to forward. Left and
        // right have no partner and stay as they are.
        if (Same(d, Vector3::forward())) d = Vector3::up();
        else if (Same(d, Vector3::up())) d = Vector3::forward();
        else if (Same(d, Vector3::back())) d = Vector3::down();
        else if (Same(d, Vector3::down())) d = Vector3::back();
    }
    _playerMovementManager->ChangeDirection(d);
}

void PlayerMovementControlsDelegate::OnMoveInput() {
    if (_playerMovementManager) _playerMovementManager->MoveToCurrentPotentialLandable(true);
}

}  // namespace jorvel
