#pragma once

namespace jorvel {

// Smooth 2D gradient noise in 0..1, the same for the same inputs on every run. Integer lattice
// points read 0.5; the pattern repeats every 256 units.
struct Perlin {
    static float Noise(float x, float y);
};

}  // namespace jorvel
