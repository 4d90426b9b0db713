#pragma once

#include "tools/sfxgen/NoiseGenerator.h"
#include "tools/sfxgen/SoundDescription.h"

#include <cstdint>

namespace jorvel {

// One waveform voice. Square and saw edges are smoothed (polyBLEP) so bright tones do not alias into hiss.
class Oscillator {
public:
    Oscillator(Waveform waveform, float sampleRate, std::uint32_t seed);

    // The next sample at this frequency; phaseOffset (in cycles) is where modulation bends the phase.
    float Next(float frequency, float phaseOffset = 0.0f);

private:
    float Shape(double phase, double increment);

    Waveform waveform_;
    float sampleRate_;
    double phase_ = 0.0;
    NoiseGenerator noise_;
};

}  // namespace jorvel
