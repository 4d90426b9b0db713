#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "game/core/KeyBlock.h"

namespace jorvel {

class ActionData;
class AudioClip;

// A key that every hit switches over. Settings screens drive it from outside and listen to it.
class ToggleKeyBlock final : public KeyBlock {
    JORVEL_COMPONENT(ToggleKeyBlock)

    bool Activated() const override { return _active; }

    // The single way the state changes; notifying raises OnToggleChange even without a change.
    void ChangeActiveState(bool active, bool playEffects, bool notifyChanges);
    void OnCollision(GameObject& collider, Vector3 collisionDirection,
                     const std::shared_ptr<PlayerEvent>& playerEvent) override;
    void OnUndo(ActionData& rawData);

    Event<bool> OnToggleChange;

    void Visit(FieldVisitor& visitor) override;

    bool _active = false;
    Ref<GameObject> _offModel;
    Ref<GameObject> _onModel;
    Ref<ParticleSystem> _onParticles;
    std::shared_ptr<AudioClip> _onSound;
    std::shared_ptr<AudioClip> _offSound;
    bool _ignoreUndo = false;

protected:
    void Start() override;
};

}  // namespace jorvel
