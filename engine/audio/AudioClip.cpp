/*
 * Builds a clip by moving the name and samples out of the parameters instead of copying them
 * again.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

namespace jorvel {

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<std::int16_t> pcm)
    : name_(std::move(name)), frequency_(frequency), channels_(channels), pcm_(std::move(pcm)) {}

}  // namespace jorvel
