#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace jorvel {

// Seedable PCG32 stream. Integer steps only, so a seed gives the same numbers on every
// platform and standard library.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 0) { Seed(seed); }

    void Seed(std::uint32_t seed);
    std::uint32_t NextUInt();
    // Uniform in [0, bound); 0 when bound is 0.
    std::uint32_t NextBelow(std::uint32_t bound);

    // Uniform in [0, 1], both ends included.
    float value();
    // Uniform in [min, max] (either order).
    float Range(float min, float max);
    // Uniform in [min, max); min when they are equal; (max, min] when max < min.
    int Range(int min, int max);
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    Vector2 insideUnitCircle();

private:
    std::uint64_t state_ = 0;
};

}  // namespace jorvel
