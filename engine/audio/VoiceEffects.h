#pragma once

#include "engine/audio/ReverbSettings.h"

namespace jorvel {

// The filters a voice is heard through, as the source's filter components describe them.
struct VoiceEffects {
    bool lowPassEnabled = false;
    float lowPassCutoff = 22000.0f;
    bool chorusEnabled = false;
    float chorusDepth = 0.0f;
    bool reverbEnabled = false;
    ReverbSettings reverb;

    bool operator==(const VoiceEffects&) const = default;
};

}  // namespace jorvel
