#pragma once

#include <optional>
#include <vector>

#include "engine/math/Mathf.h"
#include "game/core/LandableBlocksFinderResult.h"
#include "game/core/LandableFinderResult.h"

namespace jorvel {

// Ray queries against the block colliders: which blocks a body sliding in a direction runs into
// first. Stateless; answers always reflect the blocks' current positions and landable states.
class LandableFinder {
public:
    static constexpr int BlockLayerMask = 8;
    static constexpr float Unlimited = Mathf::Infinity;

    // A mask of -1 means BlockLayerMask.
    static std::optional<LandableFinderResult> FindBlockFromPosition(Vector3 startPosition, Vector3 direction,
                                                                     float maxDistance, int customLayerMask = -1);
    static BlockBase* FindLandableBlock(Vector3 startPosition, Vector3 direction);
    static std::optional<LandableBlockFinderResult> FindBlockFromBlock(BlockBase& startBlock, Vector3 direction,
                                                                       float maxDistance);
    // Keeps only the answers at the nearest distance (within 0.05), soft blocks counting 0.4 farther.
    static std::optional<LandableBlocksFinderResult> FindBlocks(BlockBase& coreStartBlock,
                                                                const std::vector<Ref<BlockBase>>& attachedBlocksCenter,
                                                                Vector3 direction, float maxDistance);
    static float BlockExtraDistance(const BlockBase& blockBase);
    static bool LandableFinderResultWithinDistanceTolerance(const LandableBlockFinderResult* result, float distance,
                                                            float tolerance);
    // The blocks struck from position in the six directions, in AllAxis order; may repeat a block.
    static std::vector<BlockBase*> GetAllBlocksAroundPoint(Vector3 position, float distanceToCheck,
                                                           int customLayerMask = -1);
    static bool IsBlocksAdjacent(Vector3 blockOnePos, Vector3 blockTwoPos);
};

}  // namespace jorvel
