/*
 * Converts authored filter values into EFX parameters. Levels in millibels become linear gains,
 * percentages become fractions and a cut-off frequency becomes a shelf gain; each result is then
 * clamped to its range. The functions keep no state, so equal input gives equal output.
 */
#include "engine/audio/EfxConversion.h"

#include <cmath>

namespace jorvel {

namespace {

// Also maps NaN to the low end, so no bad value ever reaches the library (which would refuse it
// and keep the previous one).
float ClampToRange(float value, float lo, float hi) {
    if (!(value >= lo)) return lo;
    return value > hi ? hi : value;
}

// Magnitude of a one-pole low-pass at 5000 Hz: a 5000 Hz cut-off gives 1/sqrt(2), about 0.707.
float OnePoleGainAtReference(float cutoffHz) {
    const float ratio = EfxConversion::LowPassReference / cutoffHz;
    return 1.0f / std::sqrt(1.0f + ratio * ratio);
}

}  // namespace

float EfxConversion::MillibelsToGain(float millibels) {
    // 100 millibels make a decibel and 20 dB a factor of ten, so 0 gives 1, -2000 gives 0.1 and
    // 2000 gives 10.
    return std::pow(10.0f, millibels / 2000.0f);
}

float EfxConversion::LowPassGainHF(float cutoffHz) {
    // Without this, the clamp would turn NaN into a 10 Hz cut-off and nearly silence the highs.
    if (std::isnan(cutoffHz)) return 1.0f;
    const float cutoff = ClampToRange(cutoffHz, 10.0f, OpenCutoff);
    // A 5000 Hz cut-off gives 0.707 / 0.975, about 0.725.
    return ClampToRange(OnePoleGainAtReference(cutoff) / OnePoleGainAtReference(OpenCutoff), 0.0f, 1.0f);
}

float EfxConversion::ChorusDepth(float depth) {
    return ClampToRange(depth, 0.0f, 1.0f);
}

EaxReverbProperties EfxConversion::Reverb(const ReverbSettings& s) {
    EaxReverbProperties p;
    p.dryGain = ClampToRange(MillibelsToGain(s.dryLevel), 0.0f, 1.0f);
    p.gain = ClampToRange(MillibelsToGain(s.room), 0.0f, 1.0f);
    p.gainHF = ClampToRange(MillibelsToGain(s.roomHF), 0.0f, 1.0f);
    p.gainLF = ClampToRange(MillibelsToGain(s.roomLF), 0.0f, 1.0f);
    p.decayTime = ClampToRange(s.decayTime, 0.1f, 20.0f);
    p.decayHFRatio = ClampToRange(s.decayHFRatio, 0.1f, 2.0f);
    // Reflections may amplify: 1000 millibels is about 3.162 and is cut to 3.16, whereas a room
    // level above 0 stops at 1.
    p.reflectionsGain = ClampToRange(MillibelsToGain(s.reflectionLevel), 0.0f, 3.16f);
    p.reflectionsDelay = ClampToRange(s.reflectionDelay, 0.0f, 0.3f);
    p.lateReverbGain = ClampToRange(MillibelsToGain(s.reverbLevel), 0.0f, 10.0f);
    p.lateReverbDelay = ClampToRange(s.reverbDelay, 0.0f, 0.1f);
    p.hfReference = ClampToRange(s.hfReference, 1000.0f, 20000.0f);
    p.lfReference = ClampToRange(s.lfReference, 20.0f, 1000.0f);
    p.diffusion = ClampToRange(s.diffusion / 100.0f, 0.0f, 1.0f);
    p.density = ClampToRange(s.density / 100.0f, 0.0f, 1.0f);
    return p;
}

}  // namespace jorvel
