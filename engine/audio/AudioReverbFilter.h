#pragma once

#include "engine/audio/ReverbSettings.h"
#include "engine/core/Component.h"

namespace jorvel {

// Puts the AudioSource on the same object in a room. The fourteen parameters are public
// fields (filter.room = -1000); the defaults leave the sound dry.
class AudioReverbFilter final : public Component, public ReverbSettings {
    JORVEL_COMPONENT(AudioReverbFilter)

    void Visit(FieldVisitor& visitor) override;
};

}  // namespace jorvel
