/*
 * Runs a circular delay line: Process reads the oldest sample, low-passes it, and stores the input
 * plus the filtered echo in the same slot, to return one full line length later.
 */
#include "tools/sfxgen/FeedbackDelay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace jorvel {

// The line has at least one slot, because Process takes a remainder by its size.
FeedbackDelay::FeedbackDelay(const EchoDescription& echo, float sampleRate)
    : line_(std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(echo.time * sampleRate))), 0.0f),
      feedback_(echo.feedback),
      mix_(echo.mix),
      damping_(1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * echo.tone / sampleRate)) {}

float FeedbackDelay::Process(float input) {
    float delayed = line_[position_];
    damped_ += damping_ * (delayed - damped_);
    line_[position_] = input + feedback_ * damped_;
    position_ = (position_ + 1) % line_.size();
    return input + mix_ * damped_;
}

}  // namespace jorvel
