#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/ActionData.h"

namespace jorvel {

// The world pose a movable corruption block had before it was knocked away.
class CorruptionBlockMovableData final : public ActionData {
public:
    CorruptionBlockMovableData() = default;
    CorruptionBlockMovableData(Vector3 lastPosition, Quaternion lastRotation)
        : LastPosition(lastPosition), LastRotation(lastRotation) {}

    Vector3 LastPosition;
    Quaternion LastRotation;

    void Visit(FieldVisitor& visitor) override;
};

}  // namespace jorvel
