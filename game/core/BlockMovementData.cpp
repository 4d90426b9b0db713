/*
 * Exposes both block references of a landing pair to a field visitor by name.
 */
#include "game/core/BlockMovementData.h"

#include "engine/serialize/FieldVisitor.h"
#include "game/core/BlockBase.h"

namespace jorvel {

void BlockMovementData::Visit(FieldVisitor& visitor) {
    visitor.Field("SourceBlock", SourceBlock);
    visitor.Field("TargetBlock", TargetBlock);
}

}  // namespace jorvel
