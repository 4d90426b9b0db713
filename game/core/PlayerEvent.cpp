/*
 * Passes a turn's list of changes to the visitor as one field.
 */
#include "game/core/PlayerEvent.h"

#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

void PlayerEvent::Visit(FieldVisitor& visitor) { visitor.Field("ActionEvents", ActionEvents); }

}  // namespace jorvel
