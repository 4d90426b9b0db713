#pragma once

#include "game/audio/AmbientSettings.h"

namespace jorvel {

class AudioReverbFilter;

// Blends two reverb parameter sets onto a reverb filter: the music's way from dry to far away.
class AmbientBlender {
public:
    static const AmbientSettings NoReverbSettings;
    static const AmbientSettings Psychotic;

    // Every parameter becomes (1 − factor) × A + factor × B; the factor is not clamped.
    static void ApplyAmbientSettingsToFilter(AudioReverbFilter& filter, const AmbientSettings& settingsA,
                                             const AmbientSettings& settingsB, float factor);
};

}  // namespace jorvel
