/*
 * Visits the pose that undo puts back, position first and then rotation.
 */
#include "game/blocks/CorruptionBlockMovableData.h"

#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

void CorruptionBlockMovableData::Visit(FieldVisitor& visitor) {
    visitor.Field("LastPosition", LastPosition);
    visitor.Field("LastRotation", LastRotation);
}

}  // namespace jorvel
