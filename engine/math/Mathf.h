/*
 * Stateless float helpers that build on one another: Clamp01 bounds the interpolation factors,
 * Repeat wraps a value into a range, and PingPong and DeltaAngle fold what Repeat returns. Sin,
 * Cos and Atan2 work in radians like the standard functions they call, whereas DeltaAngle and
 * LerpAngle work in degrees. Callers convert between the two with Deg2Rad and Rad2Deg.
 */
#pragma once

#include <cmath>
#include <limits>

namespace jorvel {

// Scalar helpers with the game's conventions: degrees, and halves rounded to even.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive denormal, not the gap between 1 and the next float.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static float Abs(float v) { return std::fabs(v); }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static float Sqrt(float v) { return std::sqrt(v); }
    static float Sin(float v) { return std::sin(v); }
    static float Cos(float v) { return std::cos(v); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Pow(float v, float p) { return std::pow(v, p); }
    static float Floor(float v) { return std::floor(v); }
    static float Ceil(float v) { return std::ceil(v); }
    // The floor comes first because the cast alone truncates towards zero: -0.5 must give -1, not
    // 0.
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    // Zero counts as positive.
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

    // Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static float Round(float v) { return std::nearbyint(v); }
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
    // Nearest multiple of step, halves to the even multiple.
    static float RoundToGrid(float v, float step) { return Round(v / step) * step; }

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Equal ends would divide by zero, so they give 0.
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    // Floor rather than truncation keeps negative input in range: -30 with length 360 gives 330.
    // The clamp catches rounding that lands just outside.
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        // A triangle wave peaking at length: t = 5 with length 3 gives 3 - |5 - 3| = 1.
        return length - Abs(t - length);
    }
    // Shortest signed difference between two angles, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        // From 10 to 350 the wrapped difference is 340, which becomes -20, the shorter way round.
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float MoveTowards(float current, float target, float maxDelta) {
        // Landing exactly on the target here prevents overshooting it when the remaining distance
        // is under one step.
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    static bool Approximately(float a, float b) {
        // The tolerance grows with the larger magnitude; the Epsilon term keeps it above zero, so
        // that 0 matches 0 under the strict comparison.
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }
    // Critically damped spring towards target; velocity is carried between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = Infinity);
};

}  // namespace jorvel
