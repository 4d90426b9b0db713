/*
 * Exposes the hit point, ray origin and struck block to a field visitor under their member names.
 */
#include "game/core/LandableFinderResult.h"

#include "engine/serialize/FieldVisitor.h"
#include "game/core/BlockBase.h"

namespace jorvel {

void LandableFinderResult::Visit(FieldVisitor& visitor) {
    visitor.Field("HitPoint", HitPoint);
    visitor.Field("SourcePosition", SourcePosition);
    visitor.Field("TargetBlock", TargetBlock);
}

}  // namespace jorvel
