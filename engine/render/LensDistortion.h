#pragma once

#include "engine/math/Vector2.h"

namespace jorvel {

class FieldVisitor;

// Barrel (positive intensity) or pincushion (negative) distortion of the whole picture.
struct LensDistortion {
    bool active = false;
    // -1 to 1.
    float intensity = 0.0f;
    // How much each screen axis takes part, 0 to 1.
    float xMultiplier = 1.0f;
    float yMultiplier = 1.0f;
    // Centre of the distortion in viewport coordinates (0 to 1, origin bottom left).
    Vector2 center{0.5f, 0.5f};
    // Zooms the distorted picture; above 1 hides the stretched borders.
    float scale = 1.0f;

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
