/*
 * Swaps the engine's backend for a loopback device, then pulls sound from it on request. Each
 * Capture appends interleaved stereo floats to mix_, and Write turns all that was gathered into a
 * file; it leaves mix_ alone, so capturing can go on afterwards.
 */
#include "engine/audio/LoopbackRecorder.h"

#include <sndfile.h>

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/OpenALBackend.h"

namespace jorvel {

std::unique_ptr<LoopbackRecorder> LoopbackRecorder::Attach(Audio& audio) {
    auto device = OpenALBackend::OpenLoopback(Frequency);
    if (!device) return nullptr;
    // Taken before the move empties `device`. Audio owns the backend from then on, so the recorder
    // must not outlive it there.
    OpenALBackend& backend = *device;
    audio.ReplaceBackend(std::move(device));
    return std::unique_ptr<LoopbackRecorder>(new LoopbackRecorder(backend));
}

void LoopbackRecorder::Capture(double seconds) {
    // Whole sample frames, carrying the remainder, so long runs do not drift from the game clock.
    owed_ += seconds * Frequency;
    // At 480.48 frames a call, three calls render 480, 480 and 481.
    const double frames = std::floor(owed_);
    owed_ -= frames;
    const auto mix = device_.Render(static_cast<int>(frames));
    mix_.insert(mix_.end(), mix.begin(), mix.end());
}

bool LoopbackRecorder::Write(const std::filesystem::path& file, std::string& error) const {
    SF_INFO info{};
    info.channels = 2;
    info.samplerate = Frequency;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* handle = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!handle) {
        error = sf_strerror(nullptr);
        return false;
    }
    // Full scale clips rather than wraps.
    sf_command(handle, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    const auto frames = static_cast<sf_count_t>(mix_.size() / 2);
    const bool written = sf_writef_float(handle, mix_.data(), frames) == frames;
    if (!written) error = sf_strerror(handle);
    sf_close(handle);
    return written;
}

}  // namespace jorvel
