/*
 * Generates sine clips in memory, so audio tests need no sound files and know each clip's exact
 * length and pitch.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace jorvel::test {

// A mono sine clip at half of full scale.
inline std::shared_ptr<AudioClip> SineClip(float seconds, float hz, int frequency = 48000) {
    // A fraction of a frame is dropped; one second at 8000 Hz gives 8000 samples, and mono means
    // one sample per frame.
    const int frames = static_cast<int>(seconds * static_cast<float>(frequency));
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        pcm[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(16000.0 * std::sin(2.0 * 3.14159265358979 * hz * i / frequency));
    return std::make_shared<AudioClip>("sine", frequency, 1, std::move(pcm));
}

}  // namespace jorvel::test
