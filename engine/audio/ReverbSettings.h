#pragma once

namespace jorvel {

// The parameters of a reverb filter in authoring units: levels in millibels, times in seconds,
// references in Hz, diffusion and density in percent. The defaults leave the sound dry.
struct ReverbSettings {
    float dryLevel = 0.0f;
    float room = -10000.0f;
    float roomHF = -10000.0f;
    float roomLF = 0.0f;
    float decayTime = 1.0f;
    float decayHFRatio = 1.0f;
    float reflectionLevel = -2602.0f;
    float reflectionDelay = 0.0f;
    float reverbLevel = 200.0f;
    float reverbDelay = 0.011f;
    float hfReference = 5000.0f;
    float lfReference = 250.0f;
    float diffusion = 0.0f;
    float density = 0.0f;

    bool operator==(const ReverbSettings&) const = default;
};

}  // namespace jorvel
