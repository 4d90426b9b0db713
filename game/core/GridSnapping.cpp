/*
 * Registers GridSnapping with the component registry and adds no behaviour of its own.
 */
#include "game/core/GridSnapping.h"

#include "engine/serialize/ComponentRegistry.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(GridSnapping)

}  // namespace jorvel
