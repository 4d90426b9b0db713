/*
 * Keeps the position and direction handed to the constructor as an ActionData record, with Visit
 * making both reachable for a field visitor.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "game/core/ActionData.h"

namespace jorvel {

// Undo record of one player move.
class MoveActionData final : public ActionData {
public:
    MoveActionData() = default;
    MoveActionData(Vector3 lastPosition, Vector3 lastDirection) : LastPosition(lastPosition), LastDirection(lastDirection) {}

    Vector3 LastPosition;
    Vector3 LastDirection;

    void Visit(FieldVisitor& visitor) override;
};

}  // namespace jorvel
