#pragma once

#include "game/core/BlockBase.h"

namespace jorvel {

// The core block of a player's moving arrangement; other movers land against it like any block.
class PlayerBlock final : public BlockBase {
    JORVEL_COMPONENT(PlayerBlock)
};

}  // namespace jorvel
