#pragma once

#include <vector>

#include "game/core/KeyBlock.h"

namespace jorvel {

class WaterfallBlock;

// A key that is on while the falling water of at least one waterfall segment reaches it.
class WaterContactKeyBlock final : public KeyBlock {
    JORVEL_COMPONENT(WaterContactKeyBlock)

    bool Activated() const override { return HasAnyWaterfallWithinProximity(); }
    bool HasAnyWaterfallWithinProximity() const { return !WaterfallBlockCurrentlyHitting.empty(); }

    void NotifyWaterHit(WaterfallBlock& blockHitting);
    void NotifyWaterStopHitting(WaterfallBlock& blockHitting);
    void ShowCorrectModels();

    void Visit(FieldVisitor& visitor) override;

    Ref<GameObject> _offModel;
    Ref<GameObject> _onModel;
    std::vector<Ref<WaterfallBlock>> WaterfallBlockCurrentlyHitting;

protected:
    void Update() override;
};

}  // namespace jorvel
