/*
 * Flattens the optional core answer and the attached answers into one list, and narrows that list
 * to targets that are landable at the time of the call. Both lists are copies, so changing them
 * leaves the stored answers alone.
 */
#include "game/core/LandableBlocksFinderResult.h"

#include "engine/serialize/FieldVisitor.h"
#include "game/core/BlockBase.h"
#include "game/core/FieldAdapters.h"

namespace jorvel {

std::vector<LandableBlockFinderResult> LandableBlocksFinderResult::GetAllBlocksFound() const {
    std::vector<LandableBlockFinderResult> all;
    all.reserve(AttachedBlocksResult.size() + 1);
    if (CoreResult) all.push_back(*CoreResult);
    all.insert(all.end(), AttachedBlocksResult.begin(), AttachedBlocksResult.end());
    return all;
}

std::vector<LandableBlockFinderResult> LandableBlocksFinderResult::GetAllLandableBlocksFound() const {
    std::vector<LandableBlockFinderResult> landable;
    // The temporary list lives for the whole loop, so its elements can be moved from.
    for (auto& result : GetAllBlocksFound())
        if (result.TargetBlock && result.TargetBlock->IsLandable()) landable.push_back(std::move(result));
    return landable;
}

void LandableBlocksFinderResult::Visit(FieldVisitor& visitor) {
    visitor.Field("Direction", Direction);
    visitor.Field("CoreStartBlock", CoreStartBlock);
    VisitOptional(visitor, "CoreResult", CoreResult);
    visitor.Field("AttachedBlocksResult", AttachedBlocksResult);
}

}  // namespace jorvel
