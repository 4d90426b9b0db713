#pragma once

#include "game/core/KeyBlock.h"

namespace jorvel {

// A key that is on while any block touches one of its faces, measured every frame.
class ProximityKeyBlock final : public KeyBlock {
    JORVEL_COMPONENT(ProximityKeyBlock)

    static constexpr int BlockLayerMask = 8;
    static constexpr int InactiveBlockLayerMask = 128;

    bool Activated() const override { return _hasAnyBlockWithinProximity; }

    bool CheckIfAnyBlockAreWithinProximity() const;
    void ShowCorrectModels();

    void Visit(FieldVisitor& visitor) override;

    Ref<GameObject> _offModel;
    Ref<GameObject> _onModel;
    bool _hasAnyBlockWithinProximity = false;

protected:
    void Update() override;
};

}  // namespace jorvel
