#pragma once

#include "engine/core/Component.h"

namespace jorvel {

// Thickens the AudioSource on the same object with modulated copies; depth 0 to 1, 0 is off.
class AudioChorusFilter final : public Component {
    JORVEL_COMPONENT(AudioChorusFilter)

    float depth = 0.03f;

    void Visit(FieldVisitor& visitor) override;
};

}  // namespace jorvel
