/*
 * Finds, decodes and caches audio clips below a content folder. Load looks in the cache first and
 * otherwise calls Decode, which checks the path, has FindFile settle the extension and hands the
 * file to SoundFileReader. Each failure is written to the error stream and gives an empty clip,
 * never null, and that clip is cached like any other. The cache has no lock, so calls from several
 * threads need one outside.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <array>
#include <iostream>
#include <utility>

#include "engine/audio/SoundFileReader.h"

namespace jorvel {

namespace {

// Order matters: if a name exists in several formats, the first one listed is loaded.
constexpr std::array<std::string_view, 3> Extensions = {".wav", ".ogg", ".flac"};

bool IsKnownExtension(const std::filesystem::path& path) {
    // The comparison is case-sensitive, so a path ending in ".WAV" counts as having no known
    // extension.
    const std::string extension = path.extension().string();
    for (std::string_view known : Extensions)
        if (extension == known) return true;
    return false;
}

bool StaysInsideContent(const std::filesystem::path& relative) {
    // A root name is tested separately because a Windows path such as "C:hit" has one without
    // being absolute.
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    // Any ".." is refused, even in "a/../b", which would end up inside the folder.
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

}  // namespace

AudioClipLibrary::AudioClipLibrary() : AudioClipLibrary(JORVEL_CONTENT_DIR) {}

AudioClipLibrary::AudioClipLibrary(std::filesystem::path contentRoot) : contentRoot_(std::move(contentRoot)) {}

void AudioClipLibrary::SetContentRoot(std::filesystem::path contentRoot) {
    contentRoot_ = std::move(contentRoot);
    // Clips already handed out live on through their shared pointers.
    clips_.clear();
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Load(std::string_view assetPath) {
    // The key is the path as written, so "audio/hit1" and "audio/hit1.wav" get separate entries.
    const auto found = clips_.find(std::string(assetPath));
    if (found != clips_.end()) return found->second;
    auto clip = Decode(assetPath);
    clips_.emplace(std::string(assetPath), clip);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Decode(std::string_view assetPath) const {
    const std::filesystem::path relative(assetPath);
    const std::string name = relative.stem().string();
    if (!StaysInsideContent(relative)) {
        std::cerr << "[error] Audio clip path must stay inside the content folder: " << assetPath << "\n";
        return std::make_shared<const AudioClip>(name, 0, 0, std::vector<std::int16_t>{});
    }
    const std::filesystem::path file = FindFile(relative);
    if (file.empty()) {
        std::cerr << "[error] Audio clip not found: " << assetPath << " (in " << contentRoot_.string() << ")\n";
        return std::make_shared<const AudioClip>(name, 0, 0, std::vector<std::int16_t>{});
    }
    std::string error;
    auto clip = SoundFileReader::Read(file, name, error);
    if (!clip) {
        std::cerr << "[error] Could not decode audio clip " << file.string() << ": " << error << "\n";
        return std::make_shared<const AudioClip>(name, 0, 0, std::vector<std::int16_t>{});
    }
    return std::make_shared<const AudioClip>(std::move(*clip));
}

std::filesystem::path AudioClipLibrary::FindFile(const std::filesystem::path& relative) const {
    // Passing an error code makes a failed file check return false instead of throwing.
    std::error_code ignored;
    if (IsKnownExtension(relative)) {
        const auto file = contentRoot_ / relative;
        return std::filesystem::is_regular_file(file, ignored) ? file : std::filesystem::path();
    }
    for (std::string_view extension : Extensions) {
        auto file = contentRoot_ / relative;
        // Appends rather than replaces, so "hit.v2" becomes "hit.v2.wav" and keeps its own dot.
        file += extension;
        if (std::filesystem::is_regular_file(file, ignored)) return file;
    }
    return {};
}

}  // namespace jorvel
