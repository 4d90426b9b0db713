#pragma once

#include <cstdint>

namespace jorvel {

// White noise from a seed, the same on every machine and standard library, so builds are reproducible.
class NoiseGenerator {
public:
    explicit NoiseGenerator(std::uint32_t seed);

    // Uniform in [-1, 1).
    float Next();

private:
    std::uint64_t state_;
};

}  // namespace jorvel
