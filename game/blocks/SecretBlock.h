#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/core/BlockBase.h"

namespace jorvel {

class SecretBlockModelScript;

// A hidden collectible: the first hit finds it for good (kept in the profile when it has an id).
class SecretBlock final : public BlockBase {
    JORVEL_COMPONENT(SecretBlock)

    bool IsAlreadyFound() const { return _isAlreadyFound; }

    void OnCollision(GameObject& collider, Vector3 collisionDirection,
                     const std::shared_ptr<PlayerEvent>& playerEvent) override;
    void HandleFound();
    void PlayFoundEffect();
    Routine FoundEffect();

    void Visit(FieldVisitor& visitor) override;

    std::string _secretBlockIdentifier;
    Ref<AudioSource> _foundAudioSource;
    std::vector<Ref<SecretBlockModelScript>> _cubeSegments;
    Ref<ParticleSystem> _foundParticles;
    Ref<ParticleSystem> _foundParticlesLines;
    Event<> OnPlayerHit;
    bool _isAlreadyFound = false;

protected:
    void Start() override;

private:
    template <class Call>
    void ForEachSegment(Call call);
};

}  // namespace jorvel
