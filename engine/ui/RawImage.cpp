/*
 * Registers RawImage for content and its colour for animation, and passes its fields to a visitor.
 */
#include "engine/ui/RawImage.h"

#include "engine/math/Vector4.h"
#include "engine/render/AnimatedProperty.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(RawImage)

namespace {
const bool animatable = AnimatedProperty::RegisterColor<RawImage>("RawImage.color", &RawImage::color);
}

void RawImage::Visit(FieldVisitor& visitor) {
    visitor.Field("color", color);
    visitor.Field("texture", texture);
    // The rectangle travels as x, y, width, height in a Vector4; copying it back afterwards lets a
    // visitor change it.
    Vector4 uv(uvRect.x, uvRect.y, uvRect.width, uvRect.height);
    visitor.Field("uvRect", uv);
    uvRect = {uv.x, uv.y, uv.z, uv.w};
}

}  // namespace jorvel
