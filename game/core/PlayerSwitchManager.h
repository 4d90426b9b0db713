#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/InputActionReference.h"

namespace jorvel {

class Player;
class PlayerMovementManager;
class PlayerInput;

// Hands the focus to one player of the scene at a time and passes it on when asked.
class PlayerSwitchManager final : public Component {
    JORVEL_COMPONENT(PlayerSwitchManager)

    const std::vector<Ref<Player>>& PlayersInCurrentScene() const { return _playersInCurrentScene; }
    // Null when there is no player at that index, or it is gone.
    Player* CurrentFocusedPlayer() const;
    // The movement of the scene's focused player, or of its one player in a scene without a switch
    // manager; null without players.
    static PlayerMovementManager* FocusedMovementInScene();

    void FocusPlayer(int indexToActivate, bool playEffects);
    // With effects; a player not in the list is ignored.
    void FocusPlayer(Player& player);
    // Refused while the focused player is in flight or thrown back by a glitch.
    void FocusNextPlayer();
    void FocusDefaultPlayer() { FocusPlayer(0, false); }
    void LookForAllPlayersInCurrentScene();

    void Visit(FieldVisitor& visitor) override;

    Ref<PlayerInput> _playerInput;
    InputActionReference _togglePlayerFocus;
    std::vector<Ref<Player>> _playersInCurrentScene;
    int _indexOfActivePlayer = 0;

protected:
    void Start() override;
    void OnDisable() override;

private:
    ScopedConnection sceneChanged_;
    ScopedConnection togglePerformed_;
    ScopedConnection touchSwitch_;
};

}  // namespace jorvel
