/*
 * Visits the fields of one sway, including StartRotation, the pose the tree returns to at the end.
 */
#include "game/blocks/TreeSwayingData.h"

#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

void TreeSwayingData::Visit(FieldVisitor& visitor) {
    visitor.Field("Tree", Tree);
    visitor.Field("Duration", Duration);
    visitor.Field("Stiffness", Stiffness);
    visitor.Field("StartRotation", StartRotation);
}

}  // namespace jorvel
