#pragma once

#include <optional>
#include <vector>

#include "game/core/LandableBlockFinderResult.h"

namespace jorvel {

// The nearest blocks struck by a moving arrangement: its core block and the blocks attached to it.
struct LandableBlocksFinderResult {
    Vector3 Direction;
    Ref<BlockBase> CoreStartBlock;
    std::optional<LandableBlockFinderResult> CoreResult;
    std::vector<LandableBlockFinderResult> AttachedBlocksResult;

    // The core answer first, then the attached ones in order.
    std::vector<LandableBlockFinderResult> GetAllBlocksFound() const;
    std::vector<LandableBlockFinderResult> GetAllLandableBlocksFound() const;

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
