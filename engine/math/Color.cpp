/*
 * Converts between RGB and HSV, with hue as a fraction of a full turn (1/3 is green, 2/3 blue) and
 * alpha left out.
 */
#include "engine/math/Color.h"

#include <algorithm>

namespace jorvel {

Color Color::HSVToRGB(float h, float s, float v) {
    h = Mathf::Repeat(h, 1.0f) * 6.0f;
    // The modulo sends a hue that rounds up to 6 back to sector 0.
    int sector = static_cast<int>(h) % 6;
    float f = h - std::floor(h);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    float max = std::max({c.r, c.g, c.b});
    float min = std::min({c.r, c.g, c.b});
    float delta = max - min;
    v = max;
    s = max > 0 ? delta / max : 0;
    // Greys have no hue; leaving here avoids dividing by a zero delta.
    if (delta <= 0) {
        h = 0;
        return;
    }
    if (max == c.r) h = (c.g - c.b) / delta;
    else if (max == c.g) h = 2 + (c.b - c.r) / delta;
    else h = 4 + (c.r - c.g) / delta;
    // The red case goes negative when blue exceeds green: magenta gives -1, which wraps to 5/6.
    h = Mathf::Repeat(h / 6.0f, 1.0f);
}

}  // namespace jorvel
