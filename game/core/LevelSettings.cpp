/*
 * Registers the level switches as a component and exposes both to the field visitor under their
 * member names.
 */
#include "game/core/LevelSettings.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(LevelSettings)

void LevelSettings::Visit(FieldVisitor& visitor) {
    visitor.Field("_showUndoTutorialWhenStuck", _showUndoTutorialWhenStuck);
    visitor.Field("_allowPerspectiveChange", _allowPerspectiveChange);
}

}  // namespace jorvel
