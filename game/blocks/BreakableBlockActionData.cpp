/*
 * Visits what undoing a turn's hits needs: the health before them and their number.
 */
#include "game/blocks/BreakableBlockActionData.h"

#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

void BreakableBlockActionData::Visit(FieldVisitor& visitor) {
    visitor.Field("LastHealth", LastHealth);
    visitor.Field("Hits", Hits);
}

}  // namespace jorvel
