/*
 * Ties a player's focus to its ability to move and watches for the moment it has nowhere left to
 * go. Each Update passes the chosen direction to the indicator, renews the focus lock on the
 * mover, and then compares the landable answer with the previous one. A change to stuck may start
 * a delayed undo hint; getting free or losing focus cancels it. Moves themselves are delegated to
 * the movement manager, without which Update does nothing.
 */
#include "game/core/Player.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/blocks/GlitchConsumer.h"
#include "game/core/BlockDestroyer.h"
#include "game/core/FieldAdapters.h"
#include "game/core/LevelSettings.h"
#include "game/core/Moveable.h"
#include "game/core/PlayerDirectionIndicator.h"
#include "game/core/PlayerMovementManager.h"
#include "game/core/PlayerSwitchManager.h"
#include "engine/core/FindObjects.h"
#include "game/ui/TutorialUI.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(Player)

namespace {

constexpr std::string_view kFocusLock = "focusLock";
// The touch target keeps its size up to this distance from the camera...
constexpr float kTouchTargetNearDistance = 5.0f;
// ...and has doubled from here on.
constexpr float kTouchTargetFarDistance = 20.0f;

}  // namespace

bool Player::IsShowingUndoTutorial() const { return _undoTutorialUI && _undoTutorialUI->IsVisible(); }

// The direction has to be set first, because that also renews the search result which the move
// then uses.
void Player::MovePlayerToDirection(Vector3 direction, bool playEffects) {
    if (!_movementManager) return;
    _movementManager->ChangeDirection(direction);
    _movementManager->MoveToCurrentPotentialLandable(playEffects);
}

void Player::ChangeDirectionToAnyLandable() {
    if (_movementManager) _movementManager->ChangeDirectionToAnyLandable();
}

void Player::ToggleFocus(bool shouldFocus, bool playEffects) {
    _focused = shouldFocus;
    if (_playerModelMaterial)
        _playerModelMaterial->SetColor("_EmissionColor", shouldFocus ? _playerFocusedColor : _playerUnfocusedColor);
    // Sound and particles belong to gaining focus only; losing it is silent whatever playEffects
    // says.
    if (shouldFocus && playEffects) {
        if (_focusAudioSource) _focusAudioSource->Play();
        if (_focusParticleSystem) _focusParticleSystem->Play();
    }
    if (_directionIndicator) _directionIndicator->gameObject().SetActive(shouldFocus);
    // An unfocused player must not bring up the hint later, so any running countdown is dropped
    // here.
    if (!shouldFocus) OnUnstuck();
}

void Player::DestroyAndDisablePlayer() {
    // Stuck blocks are released before the object goes, while the manager can still reach them.
    if (_movementManager) _movementManager->OnPlayerIsToBeDestroyed();
    Object::Destroy(gameObject());
}

void Player::Awake() {
    if (_playerModel)
        if (auto* renderer = _playerModel->GetComponent<MeshRenderer>()) {
            // The result is dropped on purpose: the handle kept is the one sharedMaterial()
            // returns after this call, and ToggleFocus colours that one.
            renderer->material();
            _playerModelMaterial = renderer->sharedMaterial();
        }
    _levelSettings = FindObjectOfType<LevelSettings>();
    _playerSwitchManager = FindObjectOfType<PlayerSwitchManager>();
}

void Player::Start() {
    // From here on the panel shows and hides itself.
    if (_undoTutorialUI) _undoTutorialUI->gameObject().SetActive(true);
    _blockDestroyer = GetComponent<BlockDestroyer>();
}

void Player::Update() {
    if (!_movementManager) return;
    if (_focused && _directionIndicator) _directionIndicator->SetDirection(_movementManager->CurrentChosenDirection());
    // Set before CheckIfStuck, which reads MovementLocked(); in the other order it would judge by
    // the focus of the previous frame.
    if (Moveable* mover = _movementManager->Moveable()) mover->ToggleMovementLock(!_focused, kFocusLock);
    CheckIfStuck();
    RescaleTouchCollider();
}

// Relies on Update having checked _movementManager. Only a change of the answer is acted on, so
// the countdown is not restarted every frame. The remembered value starts as true, which makes a
// first answer of false count as a change.
void Player::CheckIfStuck() {
    const bool anyDirectionLandable = _movementManager->IsAnyDirectionLandable();
    if (anyDirectionLandable == _anyDirectionLandableLastFrame) return;
    const Moveable* mover = _movementManager->Moveable();
    if (anyDirectionLandable || (mover && mover->MovementLocked()) || !_focused) OnUnstuck();
    else OnStuck();
    _anyDirectionLandableLastFrame = anyDirectionLandable;
}

bool Player::IsOnlyPlayer() const {
    // Without a switch manager the player counts as alone; with one, the scene must list exactly
    // one player.
    return !_playerSwitchManager || _playerSwitchManager->PlayersInCurrentScene().size() == 1;
}

void Player::OnStuck() {
    _isCurrentlyStuck = true;
    // Where the 2D switch or another player may still help, being stuck is part of the puzzle.
    if (!IsOnlyPlayer() || !_levelSettings || !_levelSettings->ShowUndoTutorialWhenStuck() ||
        _levelSettings->AllowPerspectiveChange())
        return;
    // An older countdown is stopped first, so at most one is pending and its id is the one stored.
    if (_showStuckTutorialCoroutine != 0) StopRoutine(_showStuckTutorialCoroutine);
    _showStuckTutorialCoroutine = StartRoutine(ShowUndoTutorialDelayed(UndoTutorialDelay));
}

void Player::OnUnstuck() {
    _isCurrentlyStuck = false;
    if (_showStuckTutorialCoroutine != 0) StopRoutine(_showStuckTutorialCoroutine);
    _showStuckTutorialCoroutine = 0;
    if (_undoTutorialUI) _undoTutorialUI->ToggleShow(false);
}

Routine Player::ShowUndoTutorialDelayed(float delay) {
    co_await Seconds{delay};
    // The id is cleared once the wait is over, so OnUnstuck does not try to stop a countdown that
    // has run out.
    _showStuckTutorialCoroutine = 0;
    if (_undoTutorialUI) _undoTutorialUI->ToggleShow(true);
}

void Player::RescaleTouchCollider() {
    const Camera* camera = Camera::main();
    if (!_touchCollider || !camera) return;
    const float distance = Vector3::Distance(camera->transform().position(), transform().position());
    const float growth = distance < kTouchTargetNearDistance
                             ? 0.0f
                             : (Mathf::Min(distance, kTouchTargetFarDistance) - kTouchTargetNearDistance) /
                                   (kTouchTargetFarDistance - kTouchTargetNearDistance);
    _touchCollider->transform().SetLocalScale(Vector3::one() * (1.0f + growth));
}

void Player::Visit(FieldVisitor& visitor) {
    visitor.Field("GlitchConsumer", GlitchConsumer);
    visitor.Field("_directionIndicator", _directionIndicator);
    visitor.Field("_movementManager", _movementManager);
    visitor.Field("_undoTutorialUI", _undoTutorialUI);
    visitor.Field("_focusAudioSource", _focusAudioSource);
    visitor.Field("_focusParticleSystem", _focusParticleSystem);
    visitor.Field("_playerModel", _playerModel);
    visitor.Field("_playerFocusedColor", _playerFocusedColor);
    visitor.Field("_playerUnfocusedColor", _playerUnfocusedColor);
    visitor.Field("_touchCollider", _touchCollider);
    visitor.Field("_playerSwitchManager", _playerSwitchManager);
    visitor.Field("_playerModelMaterial", _playerModelMaterial);
    visitor.Field("_levelSettings", _levelSettings);
    visitor.Field("_blockDestroyer", _blockDestroyer);
    visitor.Field("_anyDirectionLandableLastFrame", _anyDirectionLandableLastFrame);
    VisitRoutineId(visitor, "_showStuckTutorialCoroutine", _showStuckTutorialCoroutine);
    visitor.Field("_focused", _focused);
    // The key differs from the member's name here, so renaming the member should leave the string
    // as it is.
    visitor.Field("IsCurrentlyStuck", _isCurrentlyStuck);
}

}  // namespace jorvel
