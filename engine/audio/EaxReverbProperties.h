#pragma once

namespace jorvel {

// Reverb parameters in the units and ranges of the EAX reverb effect: linear gains, seconds,
// Hz and fractions 0..1. `dryGain` is not part of the effect; it scales the source's direct path.
struct EaxReverbProperties {
    float dryGain = 1.0f;
    float gain = 0.0f;
    float gainHF = 0.0f;
    float gainLF = 1.0f;
    float decayTime = 1.0f;
    float decayHFRatio = 1.0f;
    float reflectionsGain = 0.0f;
    float reflectionsDelay = 0.0f;
    float lateReverbGain = 1.0f;
    float lateReverbDelay = 0.0f;
    float hfReference = 5000.0f;
    float lfReference = 250.0f;
    float diffusion = 0.0f;
    float density = 0.0f;
};

}  // namespace jorvel
