/*
 * Computes a layer's level at a given moment without stored state, so times may be asked for in
 * any order.
 */
#include "tools/sfxgen/Envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace jorvel {

namespace {

// ln(1000): the decay time is the time to fall by 60 dB.
constexpr float kSixtyDecibels = 6.9077553f;

float Smoothstep(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

}  // namespace

float Envelope::LevelAt(float seconds, float length) const {
    if (seconds < 0.0f || seconds >= length) {
        return 0.0f;
    }
    float level = 1.0f;
    if (seconds < attack) {
        level = Smoothstep(seconds / attack);
    } else if (decay > 0.0f) {
        // With sustain 0 and decay 1, the level one second after the attack is exp(-6.9078), about
        // 0.001.
        level = sustain + (1.0f - sustain) * std::exp(-kSixtyDecibels * (seconds - attack) / decay);
    }
    float releaseStart = length - release;
    // The release scales whatever level was reached, so it may overlap the attack or decay.
    if (release > 0.0f && seconds > releaseStart) {
        float progress = (seconds - releaseStart) / release;
        level *= 0.5f * (1.0f + std::cos(std::numbers::pi_v<float> * progress));
    }
    return level;
}

}  // namespace jorvel
