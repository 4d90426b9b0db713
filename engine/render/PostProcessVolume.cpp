/*
 * Exposes the volume's effects in three ways: as serialized fields, as named float properties that
 * animation can read and write, and to the render system, which holds the volume while it is
 * enabled.
 */
#include "engine/render/PostProcessVolume.h"

#include <string>

#include "engine/render/AnimatedProperty.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(PostProcessVolume)

namespace {

// Two member pointers are chained: `effect` picks the override within the volume, `value` the
// float within that override. The name "lensDistortion.scale" is registered as
// "PostProcessVolume.lensDistortion.scale".
template <class Override>
bool RegisterAnimatable(const std::string& name, Override PostProcessVolume::*effect, float Override::*value) {
    return AnimatedProperty::RegisterAccessors<PostProcessVolume>(
        "PostProcessVolume." + name, [=](PostProcessVolume& v) { return v.*effect.*value; },
        [=](PostProcessVolume& v, float x) { v.*effect.*value = x; });
}

// Exists for its initialiser, which makes the registrations during static initialisation. The &&
// chain stops at the first one that returns false.
const bool animatable =
    RegisterAnimatable("lensDistortion.intensity", &PostProcessVolume::lensDistortion, &LensDistortion::intensity) &&
    RegisterAnimatable("lensDistortion.scale", &PostProcessVolume::lensDistortion, &LensDistortion::scale) &&
    RegisterAnimatable("colorAdjustments.postExposure", &PostProcessVolume::colorAdjustments,
                       &ColorAdjustments::postExposure) &&
    RegisterAnimatable("colorAdjustments.contrast", &PostProcessVolume::colorAdjustments, &ColorAdjustments::contrast) &&
    RegisterAnimatable("colorAdjustments.saturation", &PostProcessVolume::colorAdjustments,
                       &ColorAdjustments::saturation) &&
    RegisterAnimatable("colorAdjustments.hueShift", &PostProcessVolume::colorAdjustments, &ColorAdjustments::hueShift);

}  // namespace

void PostProcessVolume::Visit(FieldVisitor& visitor) {
    visitor.Field("colorAdjustments", colorAdjustments);
    visitor.Field("lensDistortion", lensDistortion);
}

void PostProcessVolume::OnEnable() {
    // Without a current render system the volume is simply not added, and nothing here tries again
    // until the next enable.
    if (RenderSystem* system = RenderSystem::Current()) system->Add(*this);
}

void PostProcessVolume::OnDisable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Remove(*this);
}

}  // namespace jorvel
