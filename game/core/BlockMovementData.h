#pragma once

#include "engine/core/Ref.h"

namespace jorvel {

class BlockBase;
class FieldVisitor;

// One landing pair: the block of the moving arrangement that strikes, and the block it lands against.
struct BlockMovementData {
    Ref<BlockBase> SourceBlock;
    Ref<BlockBase> TargetBlock;

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
