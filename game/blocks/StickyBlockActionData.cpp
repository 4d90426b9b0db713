/*
 * Passes the fields of a sticky block's undo record to a visitor, each under its own name.
 */
#include "game/blocks/StickyBlockActionData.h"

#include "engine/serialize/FieldVisitor.h"
#include "game/core/Player.h"

namespace jorvel {

void StickyBlockActionData::Visit(FieldVisitor& visitor) {
    visitor.Field("PlayerAttachedTo", PlayerAttachedTo);
    visitor.Field("EventType", EventType);
    visitor.Field("OffsetPositionAtEvent", OffsetPositionAtEvent);
    visitor.Field("PositionBeforeEvent", PositionBeforeEvent);
}

}  // namespace jorvel
