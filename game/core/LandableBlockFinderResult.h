#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace jorvel {

class BlockBase;
class FieldVisitor;

// A block struck by a ray from the centre of another block. The distances are read from the blocks'
// positions at the moment they are asked for.
struct LandableBlockFinderResult {
    Vector3 HitPoint;
    Ref<BlockBase> TargetBlock;
    Ref<BlockBase> SourceBlock;

    float HitDistance() const;
    float BlockDistance() const;

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
