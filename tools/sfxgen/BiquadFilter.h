#pragma once

#include "tools/sfxgen/SoundDescription.h"

namespace jorvel {

// A two-pole filter (the usual cookbook forms) whose cut-off may change every sample for sweeps.
class BiquadFilter {
public:
    BiquadFilter(FilterDescription::Kind kind, float sampleRate, float q);

    float Process(float input, float cutoff);

private:
    void Tune(float cutoff);

    FilterDescription::Kind kind_;
    float sampleRate_;
    float q_;
    float tunedCutoff_ = -1.0f;
    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

}  // namespace jorvel
