/*
 * Lets the first hit find the block, plays an effect over its segments and raises OnPlayerHit.
 * With an id, the find is also kept in the game state, and Start then puts the segments straight
 * into their found look on later visits, without effect or event. _isAlreadyFound is what keeps
 * later hits from repeating any of this.
 */
#include "game/blocks/SecretBlock.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/blocks/SecretBlockModelScript.h"
#include "game/levels/GameState.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(SecretBlock)

template <class Call>
void SecretBlock::ForEachSegment(Call call) {
    for (const Ref<SecretBlockModelScript>& segment : _cubeSegments)
        if (segment) call(*segment);
}

void SecretBlock::Start() {
    BlockBase::Start();
    // Without an id there is nothing to look up, and the flag keeps the value it has.
    if (!_secretBlockIdentifier.empty())
        _isAlreadyFound = GameState::Instance().SecretBlockAlreadyFound(_secretBlockIdentifier);
    if (!_isAlreadyFound) return;
    HandleFound();
    ForEachSegment([](SecretBlockModelScript& s) { s.MarkAsFound(); });
}

void SecretBlock::HandleFound() {
    if (!_secretBlockIdentifier.empty()) GameState::Instance().MarkSecretBlockFound(_secretBlockIdentifier);
    _isAlreadyFound = true;
}

void SecretBlock::OnCollision(GameObject& collider, Vector3 collisionDirection,
                              const std::shared_ptr<PlayerEvent>& playerEvent) {
    BlockBase::OnCollision(collider, collisionDirection, playerEvent);
    if (_isAlreadyFound) return;
    // Marked before the effect starts, so a second hit while it is still playing returns at the
    // check above.
    HandleFound();
    PlayFoundEffect();
    OnPlayerHit.Invoke();
}

void SecretBlock::PlayFoundEffect() { StartRoutine(FoundEffect()); }

// Runs for about a second: the wobble swells to 3 by 0.5, particles start at 0.4, and from 0.5 to
// 1.0 the segments blend into their found look.
Routine SecretBlock::FoundEffect() {
    if (_foundAudioSource) _foundAudioSource->Play();
    if (_audioSource) _audioSource->Play();
    // Tweens start from their getter's value: both run from 0.
    Tweens::To([] { return 0.0f; },
               [this](float v) {
                   // This also makes v the amplitude the later blend starts from, so that blend
                   // begins at 3 without a jump. With a found amplitude of 0.5 it passes 1.75
                   // halfway.
                   ForEachSegment([v](SecretBlockModelScript& s) { s.OverrideAmplitud(v); });
               },
               3.0f, 0.5f)
        .SetEase(Ease::InOutSine)
        .SetTarget(*this);
    co_await Seconds{0.4};
    if (_foundParticles) _foundParticles->Play();
    if (_foundParticlesLines) _foundParticlesLines->Play();
    co_await Seconds{0.1};
    Tweens::To([] { return 0.0f; },
               [this](float p) {
                   ForEachSegment([p](SecretBlockModelScript& s) {
                       s.SetAmplitudProgress(p);
                       s.SetSpeedProgress(p);
                       s.SetColorNormalProgress(p);
                       s.SetColorEmissionProgress(p);
                   });
               },
               1.0f, 0.5f)
        .SetEase(Ease::InOutSine)
        .SetTarget(*this);
    co_await Seconds{0.5};
    // Sets the exact end values, wherever the last tween step left them.
    ForEachSegment([](SecretBlockModelScript& s) { s.MarkAsFound(); });
}

void SecretBlock::Visit(FieldVisitor& visitor) {
    BlockBase::Visit(visitor);
    visitor.Field("_secretBlockIdentifier", _secretBlockIdentifier);
    visitor.Field("_foundAudioSource", _foundAudioSource);
    visitor.Field("_cubeSegments", _cubeSegments);
    visitor.Field("_foundParticles", _foundParticles);
    visitor.Field("_foundParticlesLines", _foundParticlesLines);
    visitor.Field("_isAlreadyFound", _isAlreadyFound);
}

}  // namespace jorvel
