/*
 * Turns an asset path into a clip: resolves it under the content folder, finds the sound file,
 * reads its format and chooses between streaming and decoding whole. A failure is logged and gives
 * an empty clip, so callers get no null pointer. Only successes are kept for reuse; a failed path
 * is tried afresh on the next call.
 */
#include "engine/audio/AudioClipLoader.h"

#include <array>
#include <filesystem>
#include <string>

#include "engine/audio/SoundFileStream.h"
#include "engine/core/Log.h"
#include "engine/serialize/DecodedFiles.h"

namespace jorvel {

namespace {

constexpr std::array<std::string_view, 3> Extensions = {".wav", ".ogg", ".flac"};

const bool loaderRegistered =
    (Assets::RegisterLoader(typeid(AudioClip), [](std::string_view path) { return AudioClipLoader::Load(path); }), true);

bool HasKnownExtension(const std::filesystem::path& path) {
    for (std::string_view extension : Extensions)
        if (path.extension() == extension) return true;
    return false;
}

std::filesystem::path FindFile(const std::filesystem::path& base) {
    std::error_code ignored;
    // A known extension is final: "hit1.wav" does not fall back to hit1.ogg. The match is
    // case-sensitive, so "hit1.WAV" counts as having none. The error code makes a failed file
    // check return false instead of throwing.
    if (HasKnownExtension(base)) return std::filesystem::is_regular_file(base, ignored) ? base : std::filesystem::path();
    for (std::string_view extension : Extensions) {
        auto file = base;
        // Appends rather than replaces, so "step.left" becomes step.left.wav. The first match
        // wins, which puts .wav ahead of .ogg.
        file += extension;
        if (std::filesystem::is_regular_file(file, ignored)) return file;
    }
    return {};
}

std::shared_ptr<AudioClip> EmptyClip(const std::string& name) {
    return std::make_shared<AudioClip>(name, 0, 0, std::vector<std::int16_t>{});
}

}  // namespace

std::shared_ptr<AudioClip> AudioClipLoader::Load(std::string_view assetPath) {
    const std::string name = std::filesystem::path(assetPath).stem().string();
    const std::string base = Assets::ContentFile(assetPath);
    if (base.empty()) {
        Log::Error("Audio clip path must stay inside the content folder: '" + std::string(assetPath) + "'");
        return EmptyClip(name);
    }
    const std::filesystem::path file = FindFile(base);
    if (file.empty()) {
        Log::Error("Audio clip not found: '" + std::string(assetPath) + "' (no .wav, .ogg or .flac at " + base + ")");
        return EmptyClip(name);
    }
    // Opening a file is the dear part of a load, and a clip is never changed: one read before is copied.
    static DecodedFiles<AudioClip> decoded;
    // The caller gets its own object; the copy is cheap, as clips kept here hold a path and format
    // but no samples.
    if (std::shared_ptr<const AudioClip> kept = decoded.Find(file.string())) return std::make_shared<AudioClip>(*kept);
    std::string error;
    auto stream = SoundFileStream::Open(file, error);
    if (!stream) {
        Log::Error("Could not decode audio clip '" + file.string() + "': " + error);
        return EmptyClip(name);
    }
    // At 44100 Hz, 529200 frames last exactly 12 s and stay on file; one more frame makes the clip
    // streamed.
    const double seconds = static_cast<double>(stream->frames()) / stream->frequency();
    auto clip = std::make_shared<AudioClip>(
        seconds > AudioClip::StreamAboveSeconds
            ? AudioClip::Streamed(name, file, stream->frequency(), stream->channels(), stream->frames())
            : AudioClip::OnFile(name, file, stream->frequency(), stream->channels(), stream->frames()));
    decoded.Keep(file.string(), clip);
    return std::make_shared<AudioClip>(*clip);
}

}  // namespace jorvel
