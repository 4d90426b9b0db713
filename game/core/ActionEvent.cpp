/*
 * Visits a change's origin flag and optional payload; the undo callback is not visited.
 */
#include "game/core/ActionEvent.h"

#include "game/core/FieldAdapters.h"

namespace jorvel {

void ActionEvent::Visit(FieldVisitor& visitor) {
    visitor.Field("IsFromUserInput", IsFromUserInput);
    VisitOptional(visitor, "Data", Data);
}

}  // namespace jorvel
