/*
 * Flips a key on each collision and mirrors its state in two models, a sound and particles. Start,
 * OnCollision and OnUndo all go through ChangeActiveState and differ in whether effects play and
 * listeners are told. When a player event is given, a collision records the old state on it before
 * flipping, and OnUndo sets that state again.
 */
#include "game/blocks/ToggleKeyBlock.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/blocks/ToggleBlockActionData.h"
#include "game/core/PlayerEvent.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(ToggleKeyBlock)

namespace {
constexpr float kSwitchSoundVolume = 0.25f;
}  // namespace

void ToggleKeyBlock::Visit(FieldVisitor& visitor) {
    BlockBase::Visit(visitor);
    visitor.Field("_active", _active);
    visitor.Field("_offModel", _offModel);
    visitor.Field("_onModel", _onModel);
    visitor.Field("_onParticles", _onParticles);
    visitor.Field("_onSound", _onSound);
    visitor.Field("_offSound", _offSound);
    visitor.Field("_ignoreUndo", _ignoreUndo);
}

void ToggleKeyBlock::Start() {
    // Brings the models in line with the loaded state, without sound or event, so listeners do not
    // take the start for a hit.
    ChangeActiveState(_active, false, false);
    BlockBase::Start();
}

void ToggleKeyBlock::ChangeActiveState(bool active, bool playEffects, bool notifyChanges) {
    if (playEffects) {
        const std::shared_ptr<AudioClip>& sound = active ? _onSound : _offSound;
        if (_audioSource && sound) _audioSource->PlayOneShot(sound, kSwitchSoundVolume);
        if (active && _onParticles) _onParticles->Play();
    }
    if (_onModel) _onModel->SetActive(active);
    if (_offModel) _offModel->SetActive(!active);
    // Stored before the event is raised, so a listener that asks Activated already gets the new
    // state.
    _active = active;
    if (notifyChanges) OnToggleChange.Invoke(active);
}

void ToggleKeyBlock::OnCollision(GameObject& collider, Vector3 collisionDirection,
                                 const std::shared_ptr<PlayerEvent>& playerEvent) {
    if (playerEvent)
        playerEvent->ActionEvents.push_back(
            ActionEvent::Bind(*this, &ToggleKeyBlock::OnUndo, std::make_shared<ToggleBlockActionData>(_active)));
    ChangeActiveState(!_active, true, true);
    BlockBase::OnCollision(collider, collisionDirection, playerEvent);
}

void ToggleKeyBlock::OnUndo(ActionData& rawData) {
    // With this flag set, the key keeps its present state when the hit is undone.
    if (_ignoreUndo) return;
    ChangeActiveState(static_cast<const ToggleBlockActionData&>(rawData).LastActiveState, true, true);
}

}  // namespace jorvel
