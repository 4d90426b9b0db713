/*
 * Decodes a sound file through libsndfile into 16-bit samples, one piece of the caller's size at a
 * time. Open checks the header and settles the output layout; Read pulls floats through a stack
 * buffer, converts them and averages more than two channels into one. Reads continue from the
 * handle's current position, which Seek moves.
 */
#include "engine/audio/SoundFileStream.h"

#include <sndfile.h>

#include <array>
#include <cmath>

namespace jorvel {

namespace {

// Maps 1.0 to 32767 and -1.0 to -32767; 2.0 clips to 32767. NaN would slip through both
// comparisons and has no integer value, so it becomes silence first.
std::int16_t ToPcm16(float sample) {
    if (std::isnan(sample)) return 0;
    const float clipped = sample > 1.0f ? 1.0f : (sample < -1.0f ? -1.0f : sample);
    return static_cast<std::int16_t>(std::lrintf(clipped * 32767.0f));
}

}  // namespace

struct SoundFileStream::File {
    SNDFILE* handle = nullptr;
    ~File() {
        // The handle is null when sf_open failed, and Open then drops this object.
        if (handle) sf_close(handle);
    }
};

std::unique_ptr<SoundFileStream> SoundFileStream::Open(const std::filesystem::path& path, std::string& error) {
    SF_INFO info{};
    auto file = std::make_unique<File>();
    file->handle = sf_open(path.c_str(), SFM_READ, &info);
    if (!file->handle) {
        error = sf_strerror(nullptr);
        return nullptr;
    }
    if (info.channels < 1 || info.samplerate < 1) {
        error = "no channels or no sample rate";
        return nullptr;
    }
    std::unique_ptr<SoundFileStream> stream(new SoundFileStream(std::move(file)));
    stream->frequency_ = info.samplerate;
    stream->fileChannels_ = info.channels;
    stream->channels_ = info.channels > 2 ? 1 : info.channels;
    stream->frames_ = info.frames > 0 ? info.frames : 0;
    return stream;
}

SoundFileStream::SoundFileStream(std::unique_ptr<File> file) : file_(std::move(file)) {}

// Defined here because unique_ptr needs the complete File type to delete it.
SoundFileStream::~SoundFileStream() = default;

std::int64_t SoundFileStream::Read(std::int16_t* out, std::int64_t frames) {
    // Read as normalised floats and convert here: libsndfile hands float files to 16-bit reads
    // unscaled, and samples beyond full scale must clip rather than wrap.
    std::array<float, 8192> chunk{};
    // Counted in whole frames: 8192 floats hold 4096 stereo frames, or 1365 frames of six
    // channels.
    const sf_count_t chunkFrames = static_cast<sf_count_t>(chunk.size()) / fileChannels_;
    std::int64_t done = 0;
    while (done < frames) {
        const sf_count_t wanted = std::min<sf_count_t>(chunkFrames, frames - done);
        const sf_count_t read = sf_readf_float(file_->handle, chunk.data(), wanted);
        if (read <= 0) break;
        for (sf_count_t frame = 0; frame < read; ++frame) {
            const float* in = chunk.data() + frame * fileChannels_;
            if (fileChannels_ <= 2) {
                for (int c = 0; c < fileChannels_; ++c) *out++ = ToPcm16(in[c]);
            } else {
                float sum = 0.0f;
                for (int c = 0; c < fileChannels_; ++c) sum += in[c];
                *out++ = ToPcm16(sum / static_cast<float>(fileChannels_));
            }
        }
        done += read;
    }
    return done;
}

std::vector<std::int16_t> SoundFileStream::ReadAll() {
    constexpr std::int64_t ChunkFrames = 4096;
    std::vector<std::int16_t> pcm;
    for (;;) {
        const std::size_t at = pcm.size();
        // Makes room for a full chunk, then trims to what was decoded: a read of 1000 stereo
        // frames keeps 2000 samples of the 8192 added.
        pcm.resize(at + static_cast<std::size_t>(ChunkFrames * channels_));
        const std::int64_t read = Read(pcm.data() + at, ChunkFrames);
        pcm.resize(at + static_cast<std::size_t>(read * channels_));
        // Read only comes up short when the file yields no more, so a partial chunk is the last.
        if (read < ChunkFrames) return pcm;
    }
}

bool SoundFileStream::Seek(std::int64_t frame) { return sf_seek(file_->handle, frame, SEEK_SET) >= 0; }

}  // namespace jorvel
