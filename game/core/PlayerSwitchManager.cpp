/*
 * Keeps the scene's players in a list and an index to the focused one. Start connects scene
 * changes, the toggle action and the touch input, then fills the list and focuses its first entry;
 * a scene change repeats those last two steps. A switch ends in FocusPlayer with an index, which
 * stores it and tells the listed players whether they are the chosen one. The index only has
 * meaning for the current list, so the list must be rebuilt before a focus is set.
 */
#include "game/core/PlayerSwitchManager.h"

#include "engine/core/FindObjects.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/input/InputAction.h"
#include "engine/input/PlayerInput.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/core/Moveable.h"
#include "game/core/MovementLock.h"
#include "game/core/Player.h"
#include "game/core/PlayerMovementManager.h"
#include "game/input/TouchInputManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(PlayerSwitchManager)

PlayerMovementManager* PlayerSwitchManager::FocusedMovementInScene() {
    if (PlayerSwitchManager* switcher = FindObjectOfType<PlayerSwitchManager>())
        if (Player* player = switcher->CurrentFocusedPlayer()) return player->MovementManager();
    // Reached without a switch manager, and also when there is one but its focused entry is null
    // or out of range.
    Player* player = FindObjectOfType<Player>();
    return player ? player->MovementManager() : nullptr;
}

Player* PlayerSwitchManager::CurrentFocusedPlayer() const {
    if (_indexOfActivePlayer < 0 || _indexOfActivePlayer >= static_cast<int>(_playersInCurrentScene.size()))
        return nullptr;
    return _playersInCurrentScene[_indexOfActivePlayer].get();
}

void PlayerSwitchManager::FocusPlayer(int indexToActivate, bool playEffects) {
    // Leaves the old index untouched when there is nobody to focus.
    if (_playersInCurrentScene.empty()) return;
    _indexOfActivePlayer = indexToActivate;
    // Players that lose the focus are told as well, so one pass moves it from the old player to
    // the new one.
    for (int i = 0; i < static_cast<int>(_playersInCurrentScene.size()); ++i)
        if (Player* player = _playersInCurrentScene[i].get()) player->ToggleFocus(i == indexToActivate, playEffects);
}

void PlayerSwitchManager::FocusPlayer(Player& player) {
    for (int i = 0; i < static_cast<int>(_playersInCurrentScene.size()); ++i)
        if (_playersInCurrentScene[i].get() == &player) {
            FocusPlayer(i, true);
            return;
        }
}

void PlayerSwitchManager::FocusNextPlayer() {
    if (_playersInCurrentScene.empty()) return;
    if (const Player* focused = CurrentFocusedPlayer())
        if (const PlayerMovementManager* movement = focused->MovementManager())
            if (const Moveable* mover = movement->Moveable();
                mover && (mover->IsCurrentlyMoving() || MovementLock::IsSet(mover->_movementLocks, GlitchLockId)))
                return;
    // Wraps to the start: with three players, index 1 leads to 2, and index 2 leads to 0 because 3
    // is not below the size. A single player gets the focus again.
    const int next = _indexOfActivePlayer + 1 < static_cast<int>(_playersInCurrentScene.size()) ? _indexOfActivePlayer + 1 : 0;
    FocusPlayer(next, true);
}

void PlayerSwitchManager::LookForAllPlayersInCurrentScene() {
    // Entries of the previous scene must go first, or they would shift the indices of the new
    // players.
    _playersInCurrentScene.clear();
    for (Player* player : FindObjectsOfType<Player>()) _playersInCurrentScene.emplace_back(player);
}

void PlayerSwitchManager::Start() {
    sceneChanged_ = SceneManager::activeSceneChanged().Connect([this](Scene&, Scene&) {
        LookForAllPlayersInCurrentScene();
        FocusDefaultPlayer();
    });
    if (InputAction* toggle = _togglePlayerFocus.Resolve())
        togglePerformed_ = toggle->performed.Connect([this](const InputAction::CallbackContext&) { FocusNextPlayer(); });
    if (TouchInputManager* touch = TouchInputManager::Instance())
        touchSwitch_ = touch->OnSwitchPlayerInput.Connect([this] { FocusNextPlayer(); });
    LookForAllPlayersInCurrentScene();
    FocusDefaultPlayer();
}

void PlayerSwitchManager::OnDisable() {
    if (_playerInput) _playerInput->DetachActions();
}

void PlayerSwitchManager::Visit(FieldVisitor& visitor) {
    visitor.Field("_playerInput", _playerInput);
    visitor.Field("_togglePlayerFocus", _togglePlayerFocus);
    visitor.Field("_playersInCurrentScene", _playersInCurrentScene);
    visitor.Field("_indexOfActivePlayer", _indexOfActivePlayer);
}

}  // namespace jorvel
