/*
 * Passes the distortion settings to a visitor under fixed names; a setting left out here stays
 * invisible to visitors.
 */
#include "engine/render/LensDistortion.h"

#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

void LensDistortion::Visit(FieldVisitor& visitor) {
    visitor.Field("active", active);
    visitor.Field("intensity", intensity);
    visitor.Field("xMultiplier", xMultiplier);
    visitor.Field("yMultiplier", yMultiplier);
    visitor.Field("center", center);
    visitor.Field("scale", scale);
}

}  // namespace jorvel
