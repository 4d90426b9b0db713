/*
 * Runs a second-order recursive filter one sample at a time: Process retunes when the cut-off
 * differs from the last one, then combines the input with two past inputs and two past outputs.
 * That history survives a retune, so a sweep carries on from the running signal.
 */
#include "tools/sfxgen/BiquadFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace jorvel {

BiquadFilter::BiquadFilter(FilterDescription::Kind kind, float sampleRate, float q)
    : kind_(kind), sampleRate_(sampleRate), q_(q) {}

float BiquadFilter::Process(float input, float cutoff) {
    // tunedCutoff_ starts at -1, so the first positive cut-off computes the coefficients; a steady
    // cut-off then skips the trigonometry.
    if (cutoff != tunedCutoff_) {
        Tune(cutoff);
    }
    double output = b0_ * input + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = input;
    y2_ = y1_;
    y1_ = output;
    return static_cast<float>(output);
}

void BiquadFilter::Tune(float cutoff) {
    tunedCutoff_ = cutoff;
    // Keep clear of Nyquist, where the coefficients blow up.
    double frequency = std::clamp(static_cast<double>(cutoff), 10.0, 0.45 * sampleRate_);
    double omega = 2.0 * std::numbers::pi * frequency / sampleRate_;
    double cosine = std::cos(omega);
    double alpha = std::sin(omega) / (2.0 * q_);
    double a0 = 1.0 + alpha;
    switch (kind_) {
        case FilterDescription::Kind::LowPass:
            b0_ = (1.0 - cosine) / 2.0;
            b1_ = 1.0 - cosine;
            b2_ = b0_;
            break;
        case FilterDescription::Kind::HighPass:
            b0_ = (1.0 + cosine) / 2.0;
            b1_ = -(1.0 + cosine);
            b2_ = b0_;
            break;
        case FilterDescription::Kind::BandPass:
            // Peak gain of 1 at the centre, whatever the q.
            b0_ = alpha;
            b1_ = 0.0;
            b2_ = -alpha;
            break;
    }
    // Dividing by a0 makes the coefficient of the current output 1, which is why Process has no a0
    // term.
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2.0 * cosine / a0;
    a2_ = (1.0 - alpha) / a0;
}

}  // namespace jorvel
