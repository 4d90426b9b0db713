/*
 * Hands a lock's name and state to a visitor under fixed field names.
 */
#include "game/core/MovementLock.h"

#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

void MovementLock::Visit(FieldVisitor& visitor) {
    visitor.Field("id", id);
    visitor.Field("locked", locked);
}

}  // namespace jorvel
