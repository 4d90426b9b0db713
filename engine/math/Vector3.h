/*
 * Three-component float vector with the geometry helpers that rotations and random directions
 * build on. Values are passed by copy, and only the compound operators, Normalize and the writable
 * index change a vector in place. Helpers that divide by a length check for a tiny or zero one
 * first and return a fallback, while operator/ leaves that to its caller.
 */
#pragma once

#include "engine/math/Mathf.h"

namespace jorvel {

struct Vector3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    // Forward is +Z, which together with right and up fixes the axis convention for LookRotation.
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    // Index 0 is x and 1 is y; other values select z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }

    // Approximate, as positions built from float arithmetic rarely match exactly.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 9.99999944e-11f; }
    bool operator!=(Vector3 o) const { return !(*this == o); }
    // For telling whether a value changed at all, where == would hide differences under about
    // 1e-5.
    bool ExactlyEquals(Vector3 o) const { return x == o.x && y == o.y && z == o.z; }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
    // Vectors not longer than 1e-5 normalise to zero.
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : zero();
    }
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of arguments sets the sign: right x up is forward, up x right is back. Parallel
    // vectors give zero, which LookRotation uses to detect an up along forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Works per component, so the result may be neither input: (1, 5, 0) and (3, 2, 0) give (1, 2,
    // 0). Together with Max this yields the corners of a bounding box.
    static Vector3 Min(Vector3 a, Vector3 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)}; }
    static Vector3 Max(Vector3 a, Vector3 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)}; }
    static Vector3 Abs(Vector3 a) { return {Mathf::Abs(a.x), Mathf::Abs(a.y), Mathf::Abs(a.z)}; }
    // Dividing by the squared length means onNormal need not be normalised: (3, 4, 0) onto (2, 0,
    // 0) is 2 * 6 / 4 = 3 along X. A near-zero onNormal gives zero.
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sq = onNormal.sqrMagnitude();
        return sq < Mathf::Epsilon ? zero() : onNormal * (Dot(v, onNormal) / sq);
    }
    // Removes the part along the normal, so (3, 4, 0) with normal (2, 0, 0) leaves (0, 4, 0). With
    // a near-zero normal v comes back unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        Vector3 delta = target - current;
        float dist = delta.magnitude();
        // Returns target itself once within reach, so repeated steps end on it without jitter. The
        // zero test protects the division when maxDistanceDelta is negative, which otherwise moves
        // away from the target.
        if (dist <= maxDistanceDelta || dist == 0.0f) return target;
        return current + delta / dist * maxDistanceDelta;
    }
    // Unsigned angle in degrees.
    static float Angle(Vector3 from, Vector3 to) {
        float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        // A vector of almost no length has no direction, so the angle reads 0.
        if (denominator < 1e-15f) return 0.0f;
        // Rounding can push the ratio just past 1 for parallel vectors, and acos would then return
        // NaN.
        float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(cosine) * Mathf::Rad2Deg;
    }
};

// Lets the scalar stand on the left as well.
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace jorvel
