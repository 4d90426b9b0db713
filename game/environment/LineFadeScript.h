#pragma once

#include "engine/core/Component.h"

namespace jorvel {

// Gives its line's material a seed of its own, so lines side by side do not flicker in step.
class LineFadeScript final : public Component {
    JORVEL_COMPONENT(LineFadeScript)

protected:
    void Awake() override;
};

}  // namespace jorvel
