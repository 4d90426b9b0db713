#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace jorvel {

class AudioClip;
class AudioSource;

// A one-shot that outlives the scene change it starts: the object becomes a root, is kept across
// loads while the clip plays, and goes 2.5 s after the clip ends.
class PersistentSound final : public Component {
    JORVEL_COMPONENT(PersistentSound)

    static constexpr float LingerSeconds = 2.5f;

    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale);

    void Visit(FieldVisitor& visitor) override;

    Ref<AudioSource> _audioSource;

protected:
    void Awake() override;

private:
    Routine DestroyAfter(float seconds);
};

}  // namespace jorvel
