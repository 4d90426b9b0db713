#pragma once

#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace jorvel {

// Measures of one touch in pixels, screen ratios and meters.
struct TouchExtensions {
    // Movement since the previous frame.
    static Vector2 DeltaInRatio(const Touch& touch);
    static Vector2 DeltaInMeters(const Touch& touch);
    // Current position minus start position.
    static Vector2 TotalDistance(const Touch& touch);
    static Vector2 TotalDistanceRatio(const Touch& touch);
    static Vector2 TotalDistanceMeters(const Touch& touch);
};

}  // namespace jorvel
