/*
 * Casts short rays from the block's centre each frame and keeps the result in one flag. Activated
 * reports that flag, and the on and off models follow it.
 */
#include "game/blocks/ProximityKeyBlock.h"

#include "engine/physics/Physics.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/core/VectorHelper.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(ProximityKeyBlock)

namespace {
// From the centre, 0.1 beyond a unit face: only a block in a directly adjacent cell is reached.
constexpr float kProximityDistance = 0.6f;
}  // namespace

void ProximityKeyBlock::Visit(FieldVisitor& visitor) {
    BlockBase::Visit(visitor);
    visitor.Field("_offModel", _offModel);
    visitor.Field("_onModel", _onModel);
    visitor.Field("_hasAnyBlockWithinProximity", _hasAnyBlockWithinProximity);
}

void ProximityKeyBlock::Update() {
    // Stored before the models are switched, so they show this frame's result and not the last
    // one.
    _hasAnyBlockWithinProximity = CheckIfAnyBlockAreWithinProximity();
    ShowCorrectModels();
}

bool ProximityKeyBlock::CheckIfAnyBlockAreWithinProximity() const {
    const Vector3 centre = transform().position();
    // The masks combine to 8 | 128 = 136, so a block on either layer counts. The first hit ends
    // the search.
    for (Vector3 axis : VectorHelper::AllAxis)
        if (Physics::Raycast(centre, axis, kProximityDistance, BlockLayerMask | InactiveBlockLayerMask)) return true;
    return false;
}

void ProximityKeyBlock::ShowCorrectModels() {
    if (_onModel) _onModel->SetActive(_hasAnyBlockWithinProximity);
    if (_offModel) _offModel->SetActive(!_hasAnyBlockWithinProximity);
}

}  // namespace jorvel
