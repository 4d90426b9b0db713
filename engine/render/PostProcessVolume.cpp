/*
 * Adds the volume to the current render system while it is enabled, and shows its two effects to
 * field visitors.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/render/RenderSystem.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(PostProcessVolume)

void PostProcessVolume::Visit(FieldVisitor& visitor) {
    visitor.Field("colorAdjustments", colorAdjustments);
    visitor.Field("lensDistortion", lensDistortion);
}

void PostProcessVolume::OnEnable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Add(*this);
}

void PostProcessVolume::OnDisable() {
    // There may be no current system, in which case there is no list to leave.
    if (RenderSystem* system = RenderSystem::Current()) system->Remove(*this);
}

}  // namespace jorvel
