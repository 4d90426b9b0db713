#pragma once

#include "engine/core/Component.h"

namespace jorvel {

// Keeps its scene object across scene loads.
class DoNotDestoryOnLoad final : public Component {
    JORVEL_COMPONENT(DoNotDestoryOnLoad)

protected:
    void Awake() override;
};

}  // namespace jorvel
