#pragma once

#include "engine/math/Vector3.h"

namespace jorvel {

class FieldVisitor;

// One landing of the player: when (wall clock, seconds) and on which block's position.
struct PlayerMoveData {
    double Time = 0.0;
    Vector3 Position;

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
