#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/AudioClip.h"

namespace jorvel {

// Loads clips by asset path under the content folder ("audio/hit1" finds audio/hit1.wav, .ogg or
// .flac) and keeps them, so each file is decoded once. A clip that cannot be loaded is reported
// once and stays an empty clip.
class AudioClipLibrary {
public:
    AudioClipLibrary();
    explicit AudioClipLibrary(std::filesystem::path contentRoot);

    const std::filesystem::path& contentRoot() const { return contentRoot_; }
    // Forgets every loaded clip, as the same paths may now name other files.
    void SetContentRoot(std::filesystem::path contentRoot);

    std::shared_ptr<const AudioClip> Load(std::string_view assetPath);

private:
    std::shared_ptr<const AudioClip> Decode(std::string_view assetPath) const;
    std::filesystem::path FindFile(const std::filesystem::path& relative) const;

    std::filesystem::path contentRoot_;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace jorvel
