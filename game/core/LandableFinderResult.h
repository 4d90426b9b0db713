#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace jorvel {

class BlockBase;
class FieldVisitor;

// A block struck by a ray from a free position.
struct LandableFinderResult {
    Vector3 HitPoint;
    Vector3 SourcePosition;
    Ref<BlockBase> TargetBlock;

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
