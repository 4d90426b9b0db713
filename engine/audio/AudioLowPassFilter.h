#pragma once

#include "engine/core/Component.h"

namespace jorvel {

// Muffles the AudioSource on the same object above the cut-off; 22000 Hz and up leaves it open.
class AudioLowPassFilter final : public Component {
    JORVEL_COMPONENT(AudioLowPassFilter)

    float cutoffFrequency = 5000.0f;

    void Visit(FieldVisitor& visitor) override;
};

}  // namespace jorvel
