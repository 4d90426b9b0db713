#pragma once

#include "engine/core/Component.h"

namespace jorvel {

class Player;

// Marks a player's enlarged touch target and names the player it belongs to.
class PlayerTouchCollider final : public Component {
    JORVEL_COMPONENT(PlayerTouchCollider)

    jorvel::Player* Player() const { return _player.get(); }

    void Visit(FieldVisitor& visitor) override;

    Ref<jorvel::Player> _player;
};

}  // namespace jorvel
