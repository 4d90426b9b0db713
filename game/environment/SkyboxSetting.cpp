/*
 * Reads a sky's two colours from its material at each call, so later changes to the material show
 * up, and passes its fields to a visitor.
 */
#include "game/environment/SkyboxSetting.h"

#include "engine/render/Material.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

Color SkyboxSetting::StartColor() const { return Material ? Material->GetColor("_StartColor") : Color::clear(); }
Color SkyboxSetting::EndColor() const { return Material ? Material->GetColor("_EndColor") : Color::clear(); }

void SkyboxSetting::Visit(FieldVisitor& visitor) {
    visitor.Field("WorldType", WorldType);
    visitor.Field("ExtraScenes", ExtraScenes);
    visitor.Field("Material", Material);
}

}  // namespace jorvel
