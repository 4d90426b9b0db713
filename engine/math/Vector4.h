/*
 * Plain four-float value with componentwise arithmetic, where equality and Lerp are both built on
 * the subtraction operator.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace jorvel {

struct Vector4 {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}

    // Every index other than 0, 1 and 2 selects w, negative ones included.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    bool operator==(Vector4 o) const {
        Vector4 d = *this - o;
        // Squared distance, so lengths under about 1e-5 count as equal: a gap of 0.000005 gives
        // 2.5e-11 and passes, 0.00002 gives 4e-10 and fails.
        return d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w < 9.99999944e-11f;
    }
    bool operator!=(Vector4 o) const { return !(*this == o); }
    constexpr Vector3 xyz() const { return {x, y, z}; }
    // A t of 2 gives the same result as 1.
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
};

}  // namespace jorvel
