/*
 * Registers the component that ties a touch target to its player and exposes that link to field
 * visitors.
 */
#include "game/core/PlayerTouchCollider.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/core/Player.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(PlayerTouchCollider)

void PlayerTouchCollider::Visit(FieldVisitor& visitor) { visitor.Field("_player", _player); }

}  // namespace jorvel
