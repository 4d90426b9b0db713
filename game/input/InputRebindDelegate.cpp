/*
 * Runs an interactive rebind from a block in the level. Selecting the block turns player input off
 * and starts the panel's rebind; the panel's start event adds the excluded controls, and its stop
 * event saves, undoes the player's move and schedules input to come back. Input is turned off in
 * OnSelect and on again only by way of OnStopRebind, so the two must stay paired.
 */
#include "game/input/InputRebindDelegate.h"

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/input/PlayerInput.h"
#include "engine/input/RebindPanel.h"
#include "engine/input/RebindingOperation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/blocks/SelectBlock.h"
#include "game/core/ActionManager.h"
#include "game/input/JorvelInputActionRebindingExtensions.h"
#include "game/input/RebindSaveLoad.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(InputRebindDelegate)

void InputRebindDelegate::Start() {
    if (!_playerInput) _playerInput = Ref(FindObjectOfType<PlayerInput>());
    if (_selectBlock) selected_ = _selectBlock->OnSelect.Connect([this] { OnSelect(); });
    if (!_rebindUI) return;
    // The exclusions are added to the operation of each rebind as it starts, so they are read from
    // _excludedActions afresh every time.
    rebindStarted_ = _rebindUI->startRebindEvent.Connect([this](RebindPanel&, RebindingOperation& operation) {
        JorvelInputActionRebindingExtensions::WithExcludingInputActions(operation, _excludedActions);
    });
    rebindStopped_ = _rebindUI->stopRebindEvent.Connect(
        [this](RebindPanel& panel, RebindingOperation& operation) { OnStopRebind(panel, operation); });
}

void InputRebindDelegate::OnSelect() {
    // Tested before input is turned off: returning after that point would leave the player unable
    // to move, with no stop event to follow. A rebind already running is not started twice.
    if (!_rebindUI || !_rebindUI->gameObject().activeInHierarchy() || _rebindUI->rebinding()) return;
    if (_particleSystem) _particleSystem->Play();
    // The key that answers must not also move the player.
    if (_playerInput) _playerInput->SetEnabled(false);
    _rebindUI->StartInteractiveRebind();
}

void InputRebindDelegate::OnStopRebind(RebindPanel&, RebindingOperation& operation) {
    if (_particleSystem) _particleSystem->Stop();
    // Kept at once, not only when the scene closes.
    if (operation.completed()) RebindSaveLoad::SaveGameActions();
    // Back to where the player stood before sliding into the block.
    if (ActionManager* actions = ActionManager::Instance()) actions->PerformUndo();
    // Input returns 0.25 seconds later rather than at once, so that the press which ended the
    // rebind is not also taken as a move.
    Invoke([this] { EnablePlayerInput(); }, EnableInputDelaySeconds);
}

void InputRebindDelegate::EnablePlayerInput() {
    if (_playerInput) _playerInput->SetEnabled(true);
}

void InputRebindDelegate::Visit(FieldVisitor& visitor) {
    visitor.Field("_selectBlock", _selectBlock);
    visitor.Field("_rebindUI", _rebindUI);
    visitor.Field("_particleSystem", _particleSystem);
    visitor.Field("_playerInput", _playerInput);
    visitor.Field("_excludedActions", _excludedActions);
}

}  // namespace jorvel
