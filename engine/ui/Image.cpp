/*
 * Registers Image with the component registry and its colour and fill amount with the animation
 * system during static initialisation; Visit ties content names to members.
 */
#include "engine/ui/Image.h"

#include "engine/render/AnimatedProperty.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(Image)

namespace {
// The && puts both registrations in one initialiser; the second runs only if the first returns
// true.
const bool animatable = AnimatedProperty::RegisterColor<Image>("Image.color", &Image::color) &&
                        AnimatedProperty::RegisterMember<Image>("Image.fillAmount", &Image::fillAmount);
}

void Image::Visit(FieldVisitor& visitor) {
    visitor.Field("color", color);
    visitor.Field("sprite", sprite);
    visitor.Field("imageType", imageType);
    visitor.Field("fillMethod", fillMethod);
    visitor.Field("fillOrigin", fillOrigin);
    visitor.Field("fillAmount", fillAmount);
    visitor.Field("fillClockwise", fillClockwise);
    visitor.Field("preserveAspect", preserveAspect);
    visitor.Field("raycastTarget", raycastTarget);
}

}  // namespace jorvel
