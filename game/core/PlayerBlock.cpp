/*
 * Registers the player block as a component; it adds no behaviour to its base.
 */
#include "game/core/PlayerBlock.h"

#include "engine/serialize/ComponentRegistry.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(PlayerBlock)

}  // namespace jorvel
