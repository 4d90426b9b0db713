#include "engine/audio/SoundFileReader.h"

#include <sndfile.h>

#include <array>
#include <cmath>
#include <memory>

namespace jorvel {

namespace {

struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

std::int16_t ToPcm16(float sample) {
    if (std::isnan(sample)) return 0;
    const float clipped = sample > 1.0f ? 1.0f : (sample < -1.0f ? -1.0f : sample);
    return static_cast<std::int16_t>(std::lrintf(clipped * 32767.0f));
}

std::vector<std::int16_t> MixDownToMono(const std::vector<std::int16_t>& interleaved, int channels) {
    std::vector<std::int16_t> mono(interleaved.size() / static_cast<std::size_t>(channels));
    for (std::size_t frame = 0; frame < mono.size(); ++frame) {
        int sum = 0;
        for (int c = 0; c < channels; ++c) sum += interleaved[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
        mono[frame] = static_cast<std::int16_t>(sum / channels);
    }
    return mono;
}

}  // namespace

std::optional<AudioClip> SoundFileReader::Read(const std::filesystem::path& file, std::string clipName, std::string& error) {
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndfileCloser> handle(sf_open(file.c_str(), SFM_READ, &info));
    if (!handle) {
        error = sf_strerror(nullptr);
        return std::nullopt;
    }
    if (info.channels < 1 || info.samplerate < 1) {
        error = "no channels or no sample rate";
        return std::nullopt;
    }
    // Read as normalised floats and convert here: libsndfile hands float files to 16-bit reads
    // unscaled, and samples beyond full scale must clip rather than wrap.
    // Read in chunks rather than trusting the header's frame count, which a damaged file can inflate.
    std::vector<std::int16_t> pcm;
    std::array<float, 8192> chunk{};
    const sf_count_t chunkFrames = static_cast<sf_count_t>(chunk.size()) / info.channels;
    for (;;) {
        const sf_count_t read = sf_readf_float(handle.get(), chunk.data(), chunkFrames);
        if (read <= 0) break;
        for (sf_count_t i = 0; i < read * info.channels; ++i) pcm.push_back(ToPcm16(chunk[static_cast<std::size_t>(i)]));
    }
    int channels = info.channels;
    if (channels > 2) {
        pcm = MixDownToMono(pcm, channels);
        channels = 1;
    }
    return AudioClip(std::move(clipName), info.samplerate, channels, std::move(pcm));
}

}  // namespace jorvel
