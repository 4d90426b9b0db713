#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace jorvel {

// Decodes a WAV, OGG or FLAC file piece by piece into 16-bit PCM, mono or stereo: files with
// more than two channels are mixed down to mono.
class SoundFileStream {
public:
    // None when the file cannot be opened or has no channels or rate; `error` says why.
    static std::unique_ptr<SoundFileStream> Open(const std::filesystem::path& file, std::string& error);
    ~SoundFileStream();
    SoundFileStream(const SoundFileStream&) = delete;
    SoundFileStream& operator=(const SoundFileStream&) = delete;

    int frequency() const { return frequency_; }
    // Channels delivered: 1 or 2.
    int channels() const { return channels_; }
    // As the header says; a damaged file may end sooner.
    std::int64_t frames() const { return frames_; }

    // Fills up to `frames` frames; returns how many were read, 0 at the end.
    std::int64_t Read(std::int16_t* out, std::int64_t frames);
    // The rest of the file. Read in chunks rather than trusting the header's frame count, which a
    // damaged file can inflate.
    std::vector<std::int16_t> ReadAll();
    bool Seek(std::int64_t frame);

private:
    struct File;
    explicit SoundFileStream(std::unique_ptr<File> file);

    std::unique_ptr<File> file_;
    int frequency_ = 0;
    int fileChannels_ = 0;
    int channels_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace jorvel
