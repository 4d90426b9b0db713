/*
 * Holds where a MoveableBlock stood before a hit, so that its OnUndo can move the block back
 * there.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "game/core/ActionData.h"

namespace jorvel {

class MoveableBlockActionData final : public ActionData {
public:
    MoveableBlockActionData() = default;
    explicit MoveableBlockActionData(Vector3 lastPosition) : LastPosition(lastPosition) {}

    Vector3 LastPosition;

    void Visit(FieldVisitor& visitor) override;
};

}  // namespace jorvel
