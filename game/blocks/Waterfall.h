#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace jorvel {

class AudioSource;
class WaterfallBlock;

// The spring of a waterfall: lays out the column of segments below it on its first frame, settles
// their water at once, and keeps its sound where the water lands.
class Waterfall final : public Component {
    JORVEL_COMPONENT(Waterfall)

    void CreateWaterfallBlocks();
    void LinkWaterfallBlocks();
    void WarmupWaterfallBlocks();
    void MoveWaterfallSound();

    void Visit(FieldVisitor& visitor) override;

    Ref<WaterfallBlock> _waterfallBlockPrefab;
    Ref<AudioSource> _waterfallAudioSource;
    int _maxLengthInBlocks = 10;
    std::vector<Ref<WaterfallBlock>> _waterfallBlocks;

protected:
    void Start() override;
    void Update() override;

private:
    void StartSoundAtRandomPoint();
};

}  // namespace jorvel
