#pragma once

#include "engine/math/Color.h"

namespace jorvel {

class FieldVisitor;

// Screen-wide colour grading. Neutral values leave the picture as it is.
struct ColorAdjustments {
    bool active = false;
    // In stops: +1 doubles the brightness.
    float postExposure = 0.0f;
    // -100 flattens to grey, +100 doubles the contrast.
    float contrast = 0.0f;
    // -100 is greyscale, +100 doubles the saturation.
    float saturation = 0.0f;
    // Multiplies the picture.
    Color colorFilter = Color::white();
    // Degrees around the colour wheel, -180 to 180.
    float hueShift = 0.0f;

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
