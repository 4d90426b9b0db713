/*
 * Finds the blocks a body would strike by casting rays and turning hits into results that name the
 * struck block. CastForBlock does the physics query for the single-ray finders; FindBlocks casts
 * one ray per block of an arrangement and keeps the answers that tie for nearest. That comparison
 * runs through EffectiveDistance, so soft blocks compete as if they were farther away.
 */
#include "game/core/LandableFinder.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/BlockBase.h"
#include "game/core/VectorHelper.h"

namespace jorvel {

namespace {

// Added to the hit distance of soft blocks: one struck at 2.6 ranks level with a solid one struck
// at 3.0.
constexpr float kSoftBlockExtraDistance = 0.4f;
constexpr float kNearestTolerance = 0.05f;
constexpr float kAdjacentDistance = 1.1f;

struct RayAnswer {
    BlockBase* block;
    Vector3 point;
};

std::optional<RayAnswer> CastForBlock(Vector3 start, Vector3 direction, float maxDistance, int mask) {
    if (mask == -1) mask = LandableFinder::BlockLayerMask;
    RaycastHit hit;
    if (!Physics::Raycast(start, direction, hit, maxDistance, mask)) return std::nullopt;
    // Only the collider that the ray reports is examined; if it has no BlockBase the answer is
    // empty, and blocks behind it are not looked for.
    BlockBase* block = hit.collider ? hit.collider->GetComponent<BlockBase>() : nullptr;
    if (!block) return std::nullopt;
    return RayAnswer{block, hit.point};
}

// TargetBlock must be set, as it is dereferenced; a missing SourceBlock counts as hit distance 0.
float EffectiveDistance(const LandableBlockFinderResult& result) {
    return result.HitDistance() + LandableFinder::BlockExtraDistance(*result.TargetBlock);
}

}  // namespace

std::optional<LandableFinderResult> LandableFinder::FindBlockFromPosition(Vector3 startPosition, Vector3 direction,
                                                                          float maxDistance, int customLayerMask) {
    auto answer = CastForBlock(startPosition, direction, maxDistance, customLayerMask);
    if (!answer) return std::nullopt;
    return LandableFinderResult{answer->point, startPosition, Ref<BlockBase>(answer->block)};
}

// Only the first block hit is asked, so one that is not landable hides a landable one behind it.
BlockBase* LandableFinder::FindLandableBlock(Vector3 startPosition, Vector3 direction) {
    auto answer = CastForBlock(startPosition, direction, Unlimited, BlockLayerMask);
    return answer && answer->block->IsLandable() ? answer->block : nullptr;
}

std::optional<LandableBlockFinderResult> LandableFinder::FindBlockFromBlock(BlockBase& startBlock, Vector3 direction,
                                                                            float maxDistance) {
    auto answer = CastForBlock(startBlock.transform().position(), direction, maxDistance, BlockLayerMask);
    if (!answer) return std::nullopt;
    return LandableBlockFinderResult{answer->point, Ref<BlockBase>(answer->block), Ref<BlockBase>(startBlock)};
}

std::optional<LandableBlocksFinderResult> LandableFinder::FindBlocks(
    BlockBase& coreStartBlock, const std::vector<Ref<BlockBase>>& attachedBlocksCenter, Vector3 direction,
    float maxDistance) {
    auto core = FindBlockFromBlock(coreStartBlock, direction, maxDistance);
    // Taken once for the loop below, which compares squared distances: under 1e-10 means the
    // centres are within 0.00001 of each other.
    const Vector3 corePosition = coreStartBlock.transform().position();
    std::vector<LandableBlockFinderResult> attached;
    for (const auto& block : attachedBlocksCenter) {
        if (!block) continue;
        auto answer = FindBlockFromBlock(*block, direction, maxDistance);
        if (!answer) continue;
        // An attached block running into its own core does not count.
        if ((answer->TargetBlock->transform().position() - corePosition).sqrMagnitude() < 1e-10f) continue;
        attached.push_back(std::move(*answer));
    }
    if (!core && attached.empty()) return std::nullopt;

    // The minimum spans core and attached answers together. With effective distances 3.0, 3.04 and
    // 3.2, nearest is 3.0 and only the first two stay.
    float nearest = Mathf::Infinity;
    if (core) nearest = EffectiveDistance(*core);
    for (const auto& answer : attached) nearest = Mathf::Min(nearest, EffectiveDistance(answer));
    auto isNearest = [nearest](const LandableBlockFinderResult& answer) {
        const float distance = EffectiveDistance(answer);
        return distance >= nearest - kNearestTolerance && distance <= nearest + kNearestTolerance;
    };

    LandableBlocksFinderResult result;
    result.Direction = direction;
    result.CoreStartBlock = Ref<BlockBase>(coreStartBlock);
    // CoreResult stays empty when an attached answer is clearly nearer, but at least one answer
    // survives because the nearest passes its own test.
    if (core && isNearest(*core)) result.CoreResult = std::move(core);
    for (auto& answer : attached)
        if (isNearest(answer)) result.AttachedBlocksResult.push_back(std::move(answer));
    return result;
}

float LandableFinder::BlockExtraDistance(const BlockBase& blockBase) {
    return blockBase.IsSoftBlock() ? kSoftBlockExtraDistance : 0.0f;
}

bool LandableFinder::LandableFinderResultWithinDistanceTolerance(const LandableBlockFinderResult* result,
                                                                 float distance, float tolerance) {
    // A null result, or one without a target, simply counts as out of tolerance.
    if (!result || !result->TargetBlock) return false;
    const float effective = EffectiveDistance(*result);
    return effective >= distance - tolerance && effective <= distance + tolerance;
}

std::vector<BlockBase*> LandableFinder::GetAllBlocksAroundPoint(Vector3 position, float distanceToCheck,
                                                                int customLayerMask) {
    std::vector<BlockBase*> blocks;
    // Misses add nothing, so the list can be shorter than the number of axes and its indexes do
    // not stand for directions.
    for (Vector3 axis : VectorHelper::AllAxis)
        if (auto answer = FindBlockFromPosition(position, axis, distanceToCheck, customLayerMask))
            blocks.push_back(answer->TargetBlock.get());
    return blocks;
}

// Neighbours one unit apart pass, as do equal positions; diagonal neighbours at about 1.41 do not.
bool LandableFinder::IsBlocksAdjacent(Vector3 blockOnePos, Vector3 blockTwoPos) {
    return Vector3::Distance(blockOnePos, blockTwoPos) <= kAdjacentDistance;
}

}  // namespace jorvel
