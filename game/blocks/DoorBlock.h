#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "game/core/BlockBase.h"

namespace jorvel {

class BlockDestroyer;
class DoorCountdownUI;
class KeyBlock;

// Stands in the way until enough of its keys are on. Its state follows the keys every frame, so it
// records nothing for undo: undoing a key brings the door back with it.
class DoorBlock final : public BlockBase {
    JORVEL_COMPONENT(DoorBlock)

    bool _isClosed() const;
    // Negative means every key of the list.
    int RequiredNumberOfBlockToOpen() const;
    int NumberOfActiveKeyBlocks() const;
    bool RequiredNumberOfKeyBlocksActive() const;
    void Open();
    void Close();
    void ChangeNumberOfMarks(int numberOfMarks);
    void ChangeActiveMarks(int numberOfActiveMarks);
    void SetParticleColor();

    void Visit(FieldVisitor& visitor) override;

    std::vector<Ref<KeyBlock>> _blocksToOpenDoor;
    Ref<BlockDestroyer> _blockDestroyer;
    std::vector<Ref<DoorCountdownUI>> _countdownUIs;
    int _requiredBlockToOpen = -1;
    Color _countdownOffColor = Color::black();
    Color _countdownOnColor = Color::white();
    Ref<ParticleSystem> _particleSystem;
    int _numberOfActiveKeyBlocksLastFrame = -1;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace jorvel
