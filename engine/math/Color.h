/*
 * Colour value with componentwise arithmetic that does not clamp, so results may leave 0..1. The
 * operators treat alpha like the other components: multiplying by 0.5 halves the opacity too, and
 * WithAlpha sets it back to a chosen value.
 */
#pragma once

#include "engine/math/Mathf.h"

namespace jorvel {

// Linear RGBA; components above 1 are allowed and read as emissive glow.
struct Color {
    // A default colour is opaque black, not transparent.
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Exact comparison of all four components, so colours that differ only by rounding are
    // unequal.
    bool operator==(const Color& o) const = default;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    // With t outside 0..1 this extrapolates: from 0 to 1 at t = 1.5 a component reads 1.5.
    static constexpr Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }
    static Color HSVToRGB(float h, float s, float v);
    // Overwrites h, s and v; the alpha of c is not reported.
    static void RGBToHSV(Color c, float& h, float& s, float& v);
};

}  // namespace jorvel
