#pragma once

#include "engine/core/Component.h"

namespace jorvel {

// Marks the camera that hears the scene. Sounds are not positioned, so where it stands does
// not change what is heard; scenes carry one on their camera all the same.
class AudioListener final : public Component {
    JORVEL_COMPONENT(AudioListener)
};

}  // namespace jorvel
