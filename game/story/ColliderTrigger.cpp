/*
 * Registers the component; its forwarding is written inline in the header.
 */
#include "game/story/ColliderTrigger.h"

#include "engine/serialize/ComponentRegistry.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(ColliderTrigger)

}  // namespace jorvel
