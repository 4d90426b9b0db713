/*
 * Masters one interleaved buffer in three passes: trim the quiet end, measure RMS and peak, then
 * scale by gain and fades. Trimming first keeps trailing silence from lowering the RMS and
 * inflating the gain.
 */
#include "tools/musicgen/MusicMaster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace jorvel {

std::vector<float> MusicMaster::Master(std::vector<float> samples, int channels, int rate, const Settings& settings) {
    // Must be at least 1, as it divides the sample count.
    const auto width = static_cast<std::size_t>(channels);
    std::size_t frames = samples.size() / width;
    while (frames > 0) {
        bool quiet = true;
        for (std::size_t c = 0; c < width; ++c) quiet = quiet && std::fabs(samples[(frames - 1) * width + c]) < settings.silence;
        if (!quiet) break;
        --frames;
    }
    samples.resize(frames * width);
    if (samples.empty()) return samples;

    double sum = 0.0;
    float peak = 0.0f;
    for (float s : samples) {
        sum += static_cast<double>(s) * s;
        peak = std::max(peak, std::fabs(s));
    }
    const float rms = static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
    float gain = rms > 0.0f ? settings.targetRms / rms : 1.0f;
    // The ceiling wins over loudness: with the defaults, RMS 0.1 asks for gain 1.2, but a peak of
    // 0.8 would reach 0.96, so gain drops to 1.0.
    if (peak * gain > settings.peakCeiling) gain = settings.peakCeiling / peak;

    const auto fadeIn = static_cast<std::size_t>(settings.fadeInSeconds * static_cast<float>(rate));
    // Capped at the track length, since the unsigned frames - fadeOut below would wrap on a
    // shorter track.
    const auto fadeOut = std::min(frames, static_cast<std::size_t>(settings.fadeOutSeconds * static_cast<float>(rate)));
    for (std::size_t frame = 0; frame < frames; ++frame) {
        float shape = 1.0f;
        if (frame < fadeIn) shape = static_cast<float>(frame) / static_cast<float>(fadeIn);
        if (frame >= frames - fadeOut) shape = std::min(shape, static_cast<float>(frames - frame) / static_cast<float>(fadeOut));
        for (std::size_t c = 0; c < width; ++c) samples[frame * width + c] *= gain * shape;
    }
    return samples;
}

}  // namespace jorvel
