/*
 * Interpolates between two levels and holds the last one once the time is up.
 */
#include "tools/sfxgen/Ramp.h"

#include <algorithm>
#include <cmath>

namespace jorvel {

float Ramp::At(float seconds) const {
    if (time <= 0.0f || from == to) {
        return to;
    }
    float progress = std::clamp(seconds / time, 0.0f, 1.0f);
    if (curve == Curve::Exponential) {
        // Equal times give equal ratios: 100 to 400 passes 200 at the halfway point.
        return from * std::pow(to / from, progress);
    }
    return from + (to - from) * progress;
}

}  // namespace jorvel
