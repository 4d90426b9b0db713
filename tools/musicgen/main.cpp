/*
 * Reads the whole render into memory, masters it and encodes the result with the same channel
 * count and sample rate. Exit status is 2 for wrong usage and 1 for a failed read, a silent render
 * or a failed write. The output is opened only after mastering has left some samples, so a silent
 * render leaves an existing track untouched.
 */
#include <sndfile.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "tools/musicgen/MusicMaster.h"

namespace {

struct SndfileCloser {
    // Closing also writes out the end of the encoded stream, so the track is complete only once
    // main returns.
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, SndfileCloser>;

}  // namespace

// Masters a synthesiser's render and encodes it as Ogg Vorbis.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: musicgen RENDER.wav TRACK.ogg\n";
        return 2;
    }
    SF_INFO in{};
    SoundFile input(sf_open(argv[1], SFM_READ, &in));
    if (!input || in.channels < 1) {
        std::cerr << "musicgen: cannot read " << argv[1] << ": " << sf_strerror(nullptr) << "\n";
        return 1;
    }
    std::vector<float> samples(static_cast<std::size_t>(in.frames * in.channels));
    // The read can deliver fewer frames than the header promises; shrinking drops the unfilled
    // zeros.
    samples.resize(static_cast<std::size_t>(sf_readf_float(input.get(), samples.data(), in.frames) * in.channels));
    samples = jorvel::MusicMaster::Master(std::move(samples), in.channels, in.samplerate, {});
    if (samples.empty()) {
        std::cerr << "musicgen: " << argv[1] << " is silent\n";
        return 1;
    }

    SF_INFO out{};
    out.channels = in.channels;
    out.samplerate = in.samplerate;
    out.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SoundFile output(sf_open(argv[2], SFM_WRITE, &out));
    if (!output) {
        std::cerr << "musicgen: cannot write " << argv[2] << ": " << sf_strerror(nullptr) << "\n";
        return 1;
    }
    double quality = 0.4;
    sf_command(output.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    // In pieces: the Vorbis encoder works on the stack per call and fails on whole tracks.
    const sf_count_t frames = static_cast<sf_count_t>(samples.size()) / in.channels;
    constexpr sf_count_t Piece = 4096;
    for (sf_count_t at = 0; at < frames; at += Piece) {
        // Counts are in frames, the pointer offset in samples: 10000 frames go out as 4096, 4096
        // and 1808.
        const sf_count_t count = std::min(Piece, frames - at);
        if (sf_writef_float(output.get(), samples.data() + at * in.channels, count) != count) {
            std::cerr << "musicgen: writing " << argv[2] << " failed: " << sf_strerror(output.get()) << "\n";
            return 1;
        }
    }
    return 0;
}
