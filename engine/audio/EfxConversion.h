#pragma once

#include "engine/audio/EaxReverbProperties.h"
#include "engine/audio/ReverbSettings.h"

namespace jorvel {

// Maps the filter components' authoring values onto OpenAL's EFX parameters, clamped into
// the ranges EFX accepts so that no value is ever rejected.
struct EfxConversion {
    // Cut-off at or above which the low-pass filter is transparent.
    static constexpr float OpenCutoff = 22000.0f;
    // EFX's low-pass is a shelf whose strength is given as the gain at this frequency.
    static constexpr float LowPassReference = 5000.0f;

    static float MillibelsToGain(float millibels);
    // The gain a one-pole low-pass with this cut-off has at the shelf's reference frequency,
    // normalised so that the open cut-off gives exactly 1.
    static float LowPassGainHF(float cutoffHz);
    static float ChorusDepth(float depth);
    static EaxReverbProperties Reverb(const ReverbSettings& settings);
};

}  // namespace jorvel
