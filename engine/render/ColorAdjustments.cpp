/*
 * Hands each grading setting to a visitor under a fixed name; a new setting must be added here to
 * be visited.
 */
#include "engine/render/ColorAdjustments.h"

#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

void ColorAdjustments::Visit(FieldVisitor& visitor) {
    visitor.Field("active", active);
    visitor.Field("postExposure", postExposure);
    visitor.Field("contrast", contrast);
    visitor.Field("saturation", saturation);
    visitor.Field("colorFilter", colorFilter);
    visitor.Field("hueShift", hueShift);
}

}  // namespace jorvel
