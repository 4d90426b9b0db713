#include "engine/audio/AudioClip.h"

#include <utility>

namespace jorvel {

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<std::int16_t> pcm)
    : name_(std::move(name)),
      frequency_(frequency),
      channels_(channels),
      frames_(channels > 0 ? static_cast<std::int64_t>(pcm.size()) / channels : 0),
      pcm_(std::make_shared<const std::vector<std::int16_t>>(std::move(pcm))) {}

const std::vector<std::int16_t>& AudioClip::pcm() const {
    static const std::vector<std::int16_t> none;
    return pcm_ ? *pcm_ : none;
}

AudioClip AudioClip::Streamed(std::string name, std::filesystem::path file, int frequency, int channels, std::int64_t frames) {
    AudioClip clip;
    clip.name_ = std::move(name);
    clip.frequency_ = frequency;
    clip.channels_ = channels;
    clip.frames_ = frames;
    clip.file_ = std::move(file);
    return clip;
}

}  // namespace jorvel
