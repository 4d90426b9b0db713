/*
 * Fires one burst: the assigned particle systems together and the end of one randomly chosen clip,
 * with unset references skipped.
 */
#include "game/blocks/GlitchEffectPlayer.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(GlitchEffectPlayer)

void GlitchEffectPlayer::Visit(FieldVisitor& visitor) {
    visitor.Field("_glitchParticleSystems", _glitchParticleSystems);
    visitor.Field("_glitchAudioClips", _glitchAudioClips);
    visitor.Field("_glitchAudioSource", _glitchAudioSource);
}

void GlitchEffectPlayer::Play() {
    PlayAllConsumeParticleSystems();
    PlayRandomConsumeSound();
}

void GlitchEffectPlayer::PlayAllConsumeParticleSystems() {
    for (const auto& particles : _glitchParticleSystems)
        if (particles) particles->Play();
}

void GlitchEffectPlayer::PlayRandomConsumeSound() {
    if (_glitchAudioClips.empty() || !_glitchAudioSource) return;
    // The index stays in bounds because the integer Range is taken to leave out its upper end:
    // four clips give 0 to 3.
    const auto& clip = _glitchAudioClips[static_cast<std::size_t>(
        Random::Range(0, static_cast<int>(_glitchAudioClips.size())))];
    if (!clip) return;
    _glitchAudioSource->pitch = Random::Range(0.9f, 1.1f);
    _glitchAudioSource->SetClip(clip);
    // Playback starts first and is then moved to the tail: a clip of 1.5 s jumps to 1.1 s, leaving
    // its last 0.4 s.
    _glitchAudioSource->Play();
    // A clip shorter than the tail plays whole.
    _glitchAudioSource->SetTime(std::max(0.0f, clip->length() - HeardTailSeconds));
}

}  // namespace jorvel
