/*
 * Measures how far a ray hit and the struck block lie from the source block and exposes the result
 * to a visitor. A missing block gives distance 0.
 */
#include "game/core/LandableBlockFinderResult.h"

#include "engine/serialize/FieldVisitor.h"
#include "game/core/BlockBase.h"

namespace jorvel {

// With the source at 0, a hit at 2.5 and the target's centre at 3, this gives 2.5 and
// BlockDistance gives 3.
float LandableBlockFinderResult::HitDistance() const {
    return SourceBlock ? Vector3::Distance(SourceBlock->transform().position(), HitPoint) : 0.0f;
}

float LandableBlockFinderResult::BlockDistance() const {
    if (!SourceBlock || !TargetBlock) return 0.0f;
    return Vector3::Distance(SourceBlock->transform().position(), TargetBlock->transform().position());
}

void LandableBlockFinderResult::Visit(FieldVisitor& visitor) {
    visitor.Field("HitPoint", HitPoint);
    visitor.Field("TargetBlock", TargetBlock);
    visitor.Field("SourceBlock", SourceBlock);
    // Derived: shown in dumps, never read back.
    float hitDistance = HitDistance();
    float blockDistance = BlockDistance();
    visitor.Field("HitDistance", hitDistance);
    visitor.Field("BlockDistance", blockDistance);
}

}  // namespace jorvel
