#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/serialize/Asset.h"

namespace jorvel {

// Decoded sound: interleaved 16-bit PCM, mono or stereo. An empty clip plays nothing.
// Loaded by asset path: Assets::Load<AudioClip>("audio/hit1").
class AudioClip final : public Asset {
public:
    AudioClip() = default;
    AudioClip(std::string name, int frequency, int channels, std::vector<std::int16_t> pcm);

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Sample frames, one per channel group.
    int samples() const { return channels_ > 0 ? static_cast<int>(pcm_.size()) / channels_ : 0; }
    float length() const { return frequency_ > 0 ? static_cast<float>(samples()) / static_cast<float>(frequency_) : 0.0f; }
    bool empty() const { return pcm_.empty(); }
    const std::vector<std::int16_t>& pcm() const { return pcm_; }

private:
    std::string name_;
    int frequency_ = 0;
    int channels_ = 0;
    std::vector<std::int16_t> pcm_;
};

}  // namespace jorvel
