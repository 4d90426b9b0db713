/*
 * Passes the fields of both keycap records to a visitor, each under its member name; ShowOnPath is
 * the key by which either record is found.
 */
#include "game/input/BindedInputIconData.h"

#include "engine/serialize/FieldVisitor.h"
#include "engine/ui/Sprite.h"

namespace jorvel {

void BindedInputIconData::Visit(FieldVisitor& visitor) {
    visitor.Field("Rotation", Rotation);
    visitor.Field("ShowOnPath", ShowOnPath);
    visitor.Field("Icon", Icon);
}

void AlternativeText::Visit(FieldVisitor& visitor) {
    visitor.Field("ShowOnPath", ShowOnPath);
    visitor.Field("NewText", NewText);
}

}  // namespace jorvel
