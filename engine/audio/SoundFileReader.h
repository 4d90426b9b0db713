#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"

namespace jorvel {

// Decodes a WAV, OGG or FLAC file into a clip. Files with more than two channels are mixed
// down to mono.
struct SoundFileReader {
    static std::optional<AudioClip> Read(const std::filesystem::path& file, std::string clipName, std::string& error);
};

}  // namespace jorvel
