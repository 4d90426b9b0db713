#pragma once

#include "tools/sfxgen/SoundDescription.h"

#include <cstddef>
#include <vector>

namespace jorvel {

// A short echo whose repeats grow darker, which reads as a small room rather than a slap.
class FeedbackDelay {
public:
    FeedbackDelay(const EchoDescription& echo, float sampleRate);

    float Process(float input);

private:
    std::vector<float> line_;
    std::size_t position_ = 0;
    float feedback_;
    float mix_;
    float damping_;
    float damped_ = 0.0f;
};

}  // namespace jorvel
