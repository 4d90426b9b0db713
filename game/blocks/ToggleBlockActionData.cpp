/*
 * Hands the undo record's single flag to a visitor by name.
 */
#include "game/blocks/ToggleBlockActionData.h"

#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

void ToggleBlockActionData::Visit(FieldVisitor& visitor) { visitor.Field("LastActiveState", LastActiveState); }

}  // namespace jorvel
