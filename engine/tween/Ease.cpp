/*
 * Maps a fraction of elapsed time to eased progress, and converts between easing values and their
 * text names. Evaluate clamps the time, settles both ends exactly, then picks a formula; families
 * with several variants share the helpers above it, which expect t strictly between 0 and 1. Back
 * and elastic curves may leave the range 0 to 1 on the way. Everything is stateless apart from the
 * constant name table that both lookups scan.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace jorvel {

namespace {

constexpr float kTwoPi = 2.0f * Mathf::PI;
constexpr float kHalfPi = 0.5f * Mathf::PI;

// The size is written out, so an added easing needs both a row and a larger count. An easing
// without a row would still evaluate, but FromName could not find it and Name would return an
// empty view.
constexpr std::array<std::pair<Ease, std::string_view>, 31> kNames = {{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"}, {Ease::OutSine, "OutSine"}, {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"}, {Ease::OutQuad, "OutQuad"}, {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"}, {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"}, {Ease::OutQuart, "OutQuart"}, {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"}, {Ease::OutQuint, "OutQuint"}, {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"}, {Ease::OutExpo, "OutExpo"}, {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"}, {Ease::OutCirc, "OutCirc"}, {Ease::InOutCirc, "InOutCirc"},
    {Ease::InElastic, "InElastic"}, {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"}, {Ease::OutBack, "OutBack"}, {Ease::InOutBack, "InOutBack"},
    {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"},
}};

float In(float t, int power) { return std::pow(t, static_cast<float>(power)); }
float Out(float t, int power) { return 1.0f - std::pow(1.0f - t, static_cast<float>(power)); }
float InOut(float t, int power) {
    return t < 0.5f ? std::pow(2.0f, static_cast<float>(power - 1)) * std::pow(t, static_cast<float>(power))
                    : 1.0f - std::pow(2.0f - 2.0f * t, static_cast<float>(power)) * 0.5f;
}

// Four parabolas that meet at 1, the points where the bounce touches its target. Because n equals
// d * d, the first arc reaches 1 at t = 1 / d; the second starts there at 0.25 + 0.75 = 1 and dips
// to 0.75 in its middle, at 1.5 / d.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Amplitudes below 1 are raised to 1; the phase shift makes the curve start and end on its axis.
float ElasticShift(float& amplitude, float period) {
    // The raised value goes back through the reference, so the caller scales its wave by it too.
    // At exactly 1 the other branch agrees: asin(1) is a quarter turn, which is again period / 4.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

float InElastic(float t, float amplitude, float period) {
    if (period == 0.0f) period = 0.3f;
    float shift = ElasticShift(amplitude, period);
    // Moves the end of the curve to 0, where the power is 1 and the shifted sine is -1 /
    // amplitude, so the leading minus gives exactly 1 in theory.
    t -= 1.0f;
    return -(amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - shift) * kTwoPi / period));
}

float OutElastic(float t, float amplitude, float period) {
    if (period == 0.0f) period = 0.3f;
    float shift = ElasticShift(amplitude, period);
    // At t = 0 the shifted wave is -1, which the added 1 lifts to 0; the falling power then damps
    // the swings around 1.
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * kTwoPi / period) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period) {
    if (period == 0.0f) period = 0.45f;
    float shift = ElasticShift(amplitude, period);
    // Time now runs from -1 to 1. At 0 the wave is -1, so the halves join: -0.5 * -1 and 0.5 * -1
    // + 1 are both 0.5.
    t = 2.0f * t - 1.0f;
    float wave = amplitude * std::sin((t - shift) * kTwoPi / period);
    return t < 0.0f ? -0.5f * std::pow(2.0f, 10.0f * t) * wave : 0.5f * std::pow(2.0f, -10.0f * t) * wave + 1.0f;
}

}  // namespace

float Eases::Evaluate(Ease ease, float t, float overshoot, float period) {
    // Times outside the range hold the nearest end value instead of extrapolating.
    t = Mathf::Clamp01(t);
    // The exponential and elastic formulas only approach their ends.
    if (t == 0.0f || t == 1.0f) return t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
        case Ease::InQuad: return In(t, 2);
        case Ease::OutQuad: return Out(t, 2);
        case Ease::InOutQuad: return InOut(t, 2);
        case Ease::InCubic: return In(t, 3);
        case Ease::OutCubic: return Out(t, 3);
        case Ease::InOutCubic: return InOut(t, 3);
        case Ease::InQuart: return In(t, 4);
        case Ease::OutQuart: return Out(t, 4);
        case Ease::InOutQuart: return InOut(t, 4);
        case Ease::InQuint: return In(t, 5);
        case Ease::OutQuint: return Out(t, 5);
        case Ease::InOutQuint: return InOut(t, 5);
        case Ease::InExpo: return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f) : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                            : 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
        case Ease::InElastic: return InElastic(t, overshoot, period);
        case Ease::OutElastic: return OutElastic(t, overshoot, period);
        case Ease::InOutElastic: return InOutElastic(t, overshoot, period);
        // Negative while t is below overshoot / (overshoot + 1), about 0.63 for the default. At t
        // = 0.5 the default gives about -0.088, the pull back before the move; an overshoot of 0
        // leaves a plain cubic.
        case Ease::InBack: return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
        }
        case Ease::InOutBack: {
            float s = overshoot * 1.525f;
            // Each half spans one unit of u. At u = 1 the second half applies with u = -1, giving
            // 0.5 * (-(s + 1) + s + 2) = 0.5 whatever the overshoot.
            float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            u -= 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        // OutBounce run backwards in time and upside down, so the small bounces come first.
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached only for a value outside the enumerators, which then eases linearly.
    return t;
}

std::optional<Ease> Eases::FromName(std::string_view name) {
    for (const auto& [ease, text] : kNames)
        if (text == name) return ease;
    return std::nullopt;
}

// The returned view points at a string literal, so it stays valid for the whole run.
std::string_view Eases::Name(Ease ease) {
    for (const auto& [e, text] : kNames)
        if (e == ease) return text;
    return {};
}

}  // namespace jorvel
