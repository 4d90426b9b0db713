/*
 * Tracks which waterfall segments currently reach this key, which is on while that list has
 * entries. Segments enter and leave it through the two notify methods, and Update shows the
 * matching model every frame.
 */
#include "game/blocks/WaterContactKeyBlock.h"

#include <algorithm>

#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/blocks/WaterfallBlock.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(WaterContactKeyBlock)

void WaterContactKeyBlock::Visit(FieldVisitor& visitor) {
    BlockBase::Visit(visitor);
    visitor.Field("_offModel", _offModel);
    visitor.Field("_onModel", _onModel);
    visitor.Field("WaterfallBlockCurrentlyHitting", WaterfallBlockCurrentlyHitting);
}

void WaterContactKeyBlock::Update() { ShowCorrectModels(); }

void WaterContactKeyBlock::NotifyWaterHit(WaterfallBlock& blockHitting) {
    // Segments are compared by identity, and one already listed is not added again. With two
    // segments listed, the key stays on until both have reported a stop.
    const bool known = std::any_of(WaterfallBlockCurrentlyHitting.begin(), WaterfallBlockCurrentlyHitting.end(),
                                   [&](const Ref<WaterfallBlock>& b) { return b.get() == &blockHitting; });
    if (!known) WaterfallBlockCurrentlyHitting.emplace_back(blockHitting);
}

void WaterContactKeyBlock::NotifyWaterStopHitting(WaterfallBlock& blockHitting) {
    std::erase_if(WaterfallBlockCurrentlyHitting,
                  [&](const Ref<WaterfallBlock>& b) { return b.get() == &blockHitting; });
}

void WaterContactKeyBlock::ShowCorrectModels() {
    const bool on = HasAnyWaterfallWithinProximity();
    if (_onModel) _onModel->SetActive(on);
    if (_offModel) _offModel->SetActive(!on);
}

}  // namespace jorvel
