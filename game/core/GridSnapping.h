#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace jorvel {

// An authoring aid that keeps its object on the grid while a level is edited; off in play.
class GridSnapping final : public Component {
    JORVEL_COMPONENT(GridSnapping)

    static inline Vector3 GridSize = Vector3::one();

protected:
    void Start() override { SetEnabled(false); }
};

}  // namespace jorvel
