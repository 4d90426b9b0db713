#pragma once

#include "tools/sfxgen/SoundDescription.h"

#include <cstddef>
#include <vector>

namespace jorvel {

// Renders a described sound to mono samples in [-1, 1], peak-normalised to the sound's level.
class SoundRenderer {
public:
    static constexpr int kSampleRate = 44100;

    static std::size_t FrameCount(const SoundDescription& sound);
    static std::vector<float> Render(const SoundDescription& sound);

private:
    static void MixLayer(const LayerDescription& layer, bool loop, std::vector<float>& mix);
};

}  // namespace jorvel
