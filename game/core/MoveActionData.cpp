/*
 * Exposes the stored position and direction to a field visitor by member name.
 */
#include "game/core/MoveActionData.h"

#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

void MoveActionData::Visit(FieldVisitor& visitor) {
    visitor.Field("LastPosition", LastPosition);
    visitor.Field("LastDirection", LastDirection);
}

}  // namespace jorvel
