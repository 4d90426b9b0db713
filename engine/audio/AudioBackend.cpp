/*
 * Turns a requested offset into a position inside the clip, or none if nothing is left to play.
 */
#include "engine/audio/AudioBackend.h"

#include <cmath>

namespace jorvel {

std::optional<float> AudioBackend::PlayableOffset(const AudioClip& clip, float offset, bool looping) {
    const float length = clip.length();
    if (length <= 0.0f) return std::nullopt;
    // Written as a negation so that NaN also starts at 0.
    if (!(offset > 0.0f)) return 0.0f;
    if (offset < length) return offset;
    if (!looping) return std::nullopt;
    // At 7.5 s, a looping 3 s clip is at 1.5 s.
    return std::fmod(offset, length);
}

}  // namespace jorvel
