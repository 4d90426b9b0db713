#include "engine/math/Perlin.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/math/RandomGenerator.h"

namespace jorvel {

namespace {

constexpr int kPeriod = 256;

// A fixed shuffle of 0..255, doubled so that corner lookups need no wrap.
const std::array<std::uint8_t, 2 * kPeriod>& Permutation() {
    static const std::array<std::uint8_t, 2 * kPeriod> table = [] {
        std::array<std::uint8_t, 2 * kPeriod> t{};
        for (int i = 0; i < kPeriod; ++i) t[i] = static_cast<std::uint8_t>(i);
        RandomGenerator shuffle(0x5eed);
        for (int i = kPeriod - 1; i > 0; --i) std::swap(t[i], t[shuffle.NextBelow(static_cast<std::uint32_t>(i + 1))]);
        for (int i = 0; i < kPeriod; ++i) t[kPeriod + i] = t[i];
        return t;
    }();
    return table;
}

// Dot product of the corner's unit gradient (one of eight compass directions) with the offset.
float Gradient(std::uint8_t hash, float dx, float dy) {
    constexpr float d = 0.70710678f;
    switch (hash & 7) {
        case 0: return dx;
        case 1: return -dx;
        case 2: return dy;
        case 3: return -dy;
        case 4: return d * (dx + dy);
        case 5: return d * (dx - dy);
        case 6: return d * (-dx + dy);
        default: return -d * (dx + dy);
    }
}

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// Lattice cell of a coordinate, wrapped into the period without overflowing an int.
int Cell(float floored) { return static_cast<int>(std::fmod(floored, static_cast<float>(kPeriod))) & (kPeriod - 1); }

}  // namespace

float Perlin::Noise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    float fx = std::floor(x), fy = std::floor(y);
    int ix = Cell(fx), iy = Cell(fy);
    float dx = x - fx, dy = y - fy;
    const auto& p = Permutation();
    std::uint8_t h00 = p[p[ix] + iy], h10 = p[p[ix + 1] + iy];
    std::uint8_t h01 = p[p[ix] + iy + 1], h11 = p[p[ix + 1] + iy + 1];
    float u = Fade(dx), v = Fade(dy);
    float bottom = Mathf::LerpUnclamped(Gradient(h00, dx, dy), Gradient(h10, dx - 1.0f, dy), u);
    float top = Mathf::LerpUnclamped(Gradient(h01, dx, dy - 1.0f), Gradient(h11, dx - 1.0f, dy - 1.0f), u);
    // Unit gradients keep the raw value within +-sqrt(1/2).
    float raw = Mathf::LerpUnclamped(bottom, top, v);
    return Mathf::Clamp01(0.5f + raw * 0.70710678f);
}

}  // namespace jorvel
