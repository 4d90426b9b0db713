/*
 * Produces one sample per call by shaping a running phase, measured in cycles, into the chosen
 * waveform. Next adds the modulation offset only for the lookup and then advances the stored phase
 * by frequency / sampleRate, so the offset does not accumulate. Noise bypasses the phase entirely.
 */
#include "tools/sfxgen/Oscillator.h"

#include <cmath>
#include <numbers>

namespace jorvel {

namespace {

// Removes the step discontinuity of a naive edge over one sample on either side.
double PolyBlep(double phase, double increment) {
    if (phase < increment) {
        double t = phase / increment;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - increment) {
        double t = (phase - 1.0) / increment;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// floor also brings negative phases into range: -0.25 becomes 0.75.
double Wrap(double phase) { return phase - std::floor(phase); }

}  // namespace

Oscillator::Oscillator(Waveform waveform, float sampleRate, std::uint32_t seed)
    : waveform_(waveform), sampleRate_(sampleRate), noise_(seed) {}

float Oscillator::Next(float frequency, float phaseOffset) {
    if (waveform_ == Waveform::Noise) {
        return noise_.Next();
    }
    double increment = frequency / sampleRate_;
    float sample = Shape(Wrap(phase_ + phaseOffset), increment);
    phase_ = Wrap(phase_ + increment);
    return sample;
}

float Oscillator::Shape(double phase, double increment) {
    switch (waveform_) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
        case Waveform::Triangle:
            return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
        case Waveform::Square: {
            double square = phase < 0.5 ? 1.0 : -1.0;
            // The square rises at phase 0 and falls at 0.5, so the second correction is shifted by
            // half a cycle and subtracted.
            square += PolyBlep(phase, increment) - PolyBlep(Wrap(phase + 0.5), increment);
            return static_cast<float>(square);
        }
        case Waveform::Saw:
            return static_cast<float>(2.0 * phase - 1.0 - PolyBlep(phase, increment));
        case Waveform::Noise:
            break;
    }
    return 0.0f;
}

}  // namespace jorvel
