/*
 * Builds clips from samples in memory or from a file, and decodes them on request. The file-based
 * makers record only path and format, so the file is not opened until Decode runs; a streamed clip
 * is an on-file clip with a flag that makes Decode return nothing.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

#include "engine/audio/SoundFileStream.h"
#include "engine/core/Log.h"

namespace jorvel {

// Six samples in 2 channels give 3 frames. The size is read before pcm is moved away because
// frames_ is declared ahead of pcm_; keep that order.
AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<std::int16_t> pcm)
    : name_(std::move(name)),
      frequency_(frequency),
      channels_(channels),
      frames_(channels > 0 ? static_cast<std::int64_t>(pcm.size()) / channels : 0),
      pcm_(std::move(pcm)) {}

AudioClip AudioClip::OnFile(std::string name, std::filesystem::path file, int frequency, int channels, std::int64_t frames) {
    AudioClip clip;
    clip.name_ = std::move(name);
    clip.frequency_ = frequency;
    clip.channels_ = channels;
    clip.frames_ = frames;
    clip.file_ = std::move(file);
    return clip;
}

AudioClip AudioClip::Streamed(std::string name, std::filesystem::path file, int frequency, int channels, std::int64_t frames) {
    AudioClip clip = OnFile(std::move(name), std::move(file), frequency, channels, frames);
    clip.streamed_ = true;
    return clip;
}

std::vector<std::int16_t> AudioClip::Decode() const {
    if (streamed_) return {};
    // An empty path marks a clip whose samples are in memory.
    if (file_.empty()) return pcm_;
    std::string error;
    auto stream = SoundFileStream::Open(file_, error);
    if (!stream) {
        Log::Error("Could not decode audio clip '" + file_.string() + "': " + error);
        return {};
    }
    return stream->ReadAll();
}

}  // namespace jorvel
