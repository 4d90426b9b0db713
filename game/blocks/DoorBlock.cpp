/*
 * Keeps a door open while enough of its key blocks are active and shut otherwise. Update counts
 * the keys each frame and acts only when the result disagrees with the destroyer, which alone
 * holds whether the door is open. The countdown marks follow the same count.
 */
#include "game/blocks/DoorBlock.h"

#include "engine/render/ParticleSystem.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/blocks/DoorCountdownUI.h"
#include "game/core/BlockDestroyer.h"
#include "game/core/KeyBlock.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(DoorBlock)

void DoorBlock::Visit(FieldVisitor& visitor) {
    BlockBase::Visit(visitor);
    visitor.Field("_blocksToOpenDoor", _blocksToOpenDoor);
    visitor.Field("_blockDestroyer", _blockDestroyer);
    visitor.Field("_countdownUIs", _countdownUIs);
    visitor.Field("_requiredBlockToOpen", _requiredBlockToOpen);
    visitor.Field("_countdownOffColor", _countdownOffColor);
    visitor.Field("_countdownOnColor", _countdownOnColor);
    visitor.Field("_particleSystem", _particleSystem);
    visitor.Field("_numberOfActiveKeyBlocksLastFrame", _numberOfActiveKeyBlocksLastFrame);
}

// Without a destroyer the door always reads as closed, and Open and Close do nothing.
bool DoorBlock::_isClosed() const { return !(_blockDestroyer && _blockDestroyer->IsDestroyed()); }

int DoorBlock::RequiredNumberOfBlockToOpen() const {
    // With four keys listed, -1 asks for 4 and 2 asks for 2. Zero asks for none, so the door opens
    // in Start.
    return _requiredBlockToOpen >= 0 ? _requiredBlockToOpen : static_cast<int>(_blocksToOpenDoor.size());
}

int DoorBlock::NumberOfActiveKeyBlocks() const {
    int active = 0;
    for (const Ref<KeyBlock>& key : _blocksToOpenDoor)
        if (key && key->Activated()) ++active;
    return active;
}

bool DoorBlock::RequiredNumberOfKeyBlocksActive() const {
    return NumberOfActiveKeyBlocks() >= RequiredNumberOfBlockToOpen();
}

void DoorBlock::Awake() {
    BlockBase::Awake();
    if (!_blockDestroyer) _blockDestroyer = GetComponent<BlockDestroyer>();
}

void DoorBlock::Start() {
    // Acts without asking _isClosed, so the door is put in line with its keys whatever state it
    // starts in.
    if (RequiredNumberOfKeyBlocksActive()) Open();
    else Close();
    // Update only relights marks, so how many are shown is settled here.
    ChangeNumberOfMarks(RequiredNumberOfBlockToOpen());
    SetParticleColor();
    BlockBase::Start();
}

void DoorBlock::Update() {
    const int active = NumberOfActiveKeyBlocks();
    const bool enough = RequiredNumberOfKeyBlocksActive();
    // Comparing with the current state keeps Destroy and Restore from being called again every
    // frame.
    if (_isClosed() && enough) Open();
    else if (!_isClosed() && !enough) Close();
    // The last count starts at -1, which no real count equals, so the first Update paints the
    // marks even with no key active.
    if (active != _numberOfActiveKeyBlocksLastFrame) ChangeActiveMarks(active);
    _numberOfActiveKeyBlocksLastFrame = active;
}

void DoorBlock::Open() {
    // No hit opens a door, so there is no direction to pass on.
    if (_blockDestroyer) _blockDestroyer->Destroy(Vector3::zero(), false);
}

void DoorBlock::Close() {
    if (_blockDestroyer) _blockDestroyer->Restore();
}

void DoorBlock::ChangeNumberOfMarks(int numberOfMarks) {
    for (const Ref<DoorCountdownUI>& countdown : _countdownUIs) {
        if (!countdown) continue;
        // Colours go first, because ChangeNumberOfMarks paints the marks with the stored ones.
        countdown->SetColor(_countdownOffColor, _countdownOnColor);
        countdown->ChangeNumberOfMarks(numberOfMarks, NumberOfActiveKeyBlocks());
    }
}

void DoorBlock::ChangeActiveMarks(int numberOfActiveMarks) {
    for (const Ref<DoorCountdownUI>& countdown : _countdownUIs)
        if (countdown) countdown->ChangeActiveMarks(numberOfActiveMarks);
}

void DoorBlock::SetParticleColor() {
    if (!_particleSystem) return;
    _particleSystem->startColor = Color::white();
    // The second start colour is that of a lit mark, which ties the particles to the countdown.
    _particleSystem->startColor2 = _countdownOnColor;
}

}  // namespace jorvel
