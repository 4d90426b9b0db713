/*
 * Produces random numbers from one 64-bit state that NextUInt advances. The other draws are built
 * on it, so each consumes part of the same sequence, and adding or reordering calls changes the
 * later results. The shape methods draw from a box and retry until the point fits.
 */
#include "engine/math/RandomGenerator.h"

namespace jorvel {

namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;

}  // namespace

// Clearing the state first makes the sequence independent of earlier draws; the step after the
// addition spreads the seed through the state before a number is handed out.
void RandomGenerator::Seed(std::uint32_t seed) {
    state_ = 0;
    NextUInt();
    state_ += seed;
    NextUInt();
}

std::uint32_t RandomGenerator::NextUInt() {
    std::uint64_t old = state_;
    // Unsigned overflow wraps modulo 2^64, which the generator relies on.
    state_ = old * kMultiplier + kIncrement;
    auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rotation = static_cast<std::uint32_t>(old >> 59u);
    // Rotates right. The mask matters at rotation 0, where a shift by 32 would be undefined.
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

std::uint32_t RandomGenerator::NextBelow(std::uint32_t bound) {
    if (bound == 0) return 0;
    // Reject the few lowest draws that would favour small results.
    std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        std::uint32_t r = NextUInt();
        // For bound 3 the threshold is 1, so only r = 0 is redrawn, leaving a count of values
        // divisible by 3.
        if (r >= threshold) return r % bound;
    }
}

float RandomGenerator::value() {
    constexpr std::uint32_t kSteps = (1u << 24) - 1;
    // Keeps 24 bits, which a float holds exactly; dividing by the largest such value makes 1
    // reachable.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>(kSteps);
}

float RandomGenerator::Range(float min, float max) {
    float r = min + (max - min) * value();
    // Rounding may step just past an end.
    return min <= max ? Mathf::Clamp(r, min, max) : Mathf::Clamp(r, max, min);
}

int RandomGenerator::Range(int min, int max) {
    if (min == max) return min;
    if (min < max) {
        // The subtraction is done in 64 bits because max - min can exceed an int.
        auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(static_cast<std::int64_t>(min) + NextBelow(span));
    }
    // Counts down from min: Range(5, 2) yields 5, 4 or 3.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(min) - max);
    return static_cast<int>(static_cast<std::int64_t>(min) - NextBelow(span));
}

Vector3 RandomGenerator::insideUnitSphere() {
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Dropping points outside the sphere keeps the density even; about half the tries succeed.
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 RandomGenerator::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        // Too short a vector loses its direction when normalised.
        float sq = p.sqrMagnitude();
        if (sq > 1e-4f) return p / Mathf::Sqrt(sq);
    }
}

Vector2 RandomGenerator::insideUnitCircle() {
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace jorvel
