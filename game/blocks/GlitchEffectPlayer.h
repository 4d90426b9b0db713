#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace jorvel {

class AudioClip;
class AudioSource;
class ParticleSystem;

// The burst when something is swallowed: particles and the tail of a random glitch sound.
class GlitchEffectPlayer final : public Component {
    JORVEL_COMPONENT(GlitchEffectPlayer)

    static constexpr float HeardTailSeconds = 0.4f;

    void Play();
    void PlayAllConsumeParticleSystems();
    void PlayRandomConsumeSound();

    void Visit(FieldVisitor& visitor) override;

    std::vector<Ref<ParticleSystem>> _glitchParticleSystems;
    std::vector<std::shared_ptr<AudioClip>> _glitchAudioClips;
    Ref<AudioSource> _glitchAudioSource;
};

}  // namespace jorvel
