#include "tools/sfxgen/NoiseGenerator.h"

namespace jorvel {

NoiseGenerator::NoiseGenerator(std::uint32_t seed) : state_(0x9E3779B97F4A7C15ull ^ (std::uint64_t{seed} << 1)) {
    // xorshift never leaves the all-zero state; the constant above keeps it out of it.
    for (int i = 0; i < 8; ++i) {
        Next();
    }
}

float NoiseGenerator::Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    std::uint64_t bits = state_ * 0x2545F4914F6CDD1Dull;
    // The top 24 bits fill a float's mantissa exactly.
    return static_cast<float>(bits >> 40) * (2.0f / 16777216.0f) - 1.0f;
}

}  // namespace jorvel
