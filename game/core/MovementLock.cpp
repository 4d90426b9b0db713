/*
 * Visits a lock's two fields and searches a list by id; an entry that is absent or has locked
 * false counts as not set.
 */
#include "game/core/MovementLock.h"

#include <algorithm>

#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

void MovementLock::Visit(FieldVisitor& visitor) {
    visitor.Field("id", id);
    visitor.Field("locked", locked);
}

bool MovementLock::IsSet(const std::vector<MovementLock>& locks, std::string_view lockId) {
    return std::any_of(locks.begin(), locks.end(), [&](const MovementLock& l) { return l.locked && l.id == lockId; });
}

}  // namespace jorvel
