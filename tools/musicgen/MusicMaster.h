#pragma once

#include <vector>

namespace jorvel {

// Turns a synthesiser's raw render into a track for the game: trims the silence after the last
// note's tail, brings every track to the same loudness under a peak ceiling, and rounds off both
// ends so a track starts and stops without a click.
class MusicMaster {
public:
    struct Settings {
        float targetRms = 0.12f;
        float peakCeiling = 0.8f;
        float silence = 0.0005f;
        float fadeInSeconds = 0.02f;
        float fadeOutSeconds = 1.5f;
    };

    // `samples` interleaved with `channels` channels at `rate`; returns the mastered samples.
    static std::vector<float> Master(std::vector<float> samples, int channels, int rate, const Settings& settings);
};

}  // namespace jorvel
