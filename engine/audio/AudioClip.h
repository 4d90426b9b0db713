#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/serialize/Asset.h"

namespace jorvel {

// A sound, mono or stereo, as interleaved 16-bit PCM. Short clips loaded from a file are decoded
// whole when an audio device takes them, which keeps its own copy; long ones (music, ambience)
// stay in their file and are decoded while they play. An empty clip plays nothing.
// Loaded by asset path: Assets::Load<AudioClip>("audio/hit1").
class AudioClip final : public Asset {
public:
    // Clips longer than this are streamed from their file.
    static constexpr float StreamAboveSeconds = 12.0f;

    AudioClip() = default;
    AudioClip(std::string name, int frequency, int channels, std::vector<std::int16_t> pcm);
    // A short clip in a file, its format read from the file's header.
    static AudioClip OnFile(std::string name, std::filesystem::path file, int frequency, int channels, std::int64_t frames);
    static AudioClip Streamed(std::string name, std::filesystem::path file, int frequency, int channels, std::int64_t frames);

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Sample frames, one per channel group.
    int samples() const { return static_cast<int>(frames_); }
    float length() const { return frequency_ > 0 ? static_cast<float>(static_cast<double>(frames_) / frequency_) : 0.0f; }
    bool empty() const { return frames_ == 0; }
    bool streamed() const { return streamed_; }
    // The whole sound, decoded now for a clip on file; empty for a streamed clip, or when the
    // file no longer decodes (reported).
    std::vector<std::int16_t> Decode() const;
    // Where a clip on file or a streamed clip is read from.
    const std::filesystem::path& file() const { return file_; }

private:
    std::string name_;
    int frequency_ = 0;
    int channels_ = 0;
    std::int64_t frames_ = 0;
    std::vector<std::int16_t> pcm_;
    std::filesystem::path file_;
    bool streamed_ = false;
};

}  // namespace jorvel
