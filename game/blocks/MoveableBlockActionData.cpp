/*
 * Exposes the recorded position to field visitors under the key LastPosition.
 */
#include "game/blocks/MoveableBlockActionData.h"

#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

void MoveableBlockActionData::Visit(FieldVisitor& visitor) { visitor.Field("LastPosition", LastPosition); }

}  // namespace jorvel
