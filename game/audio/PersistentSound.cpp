/*
 * Plays one clip on an object that leaves its parent and survives scene loads, then destroys that
 * object after a delay.
 */
#include "game/audio/PersistentSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(PersistentSound)

void PersistentSound::Awake() {
    if (!_audioSource) _audioSource = GetComponent<AudioSource>();
    transform().SetParent(nullptr);
}

void PersistentSound::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    // A null clip leaves the object as it was: neither kept across loads nor due for destruction.
    if (!clip) return;
    SceneManager::DontDestroyOnLoad(gameObject());
    if (_audioSource) _audioSource->PlayOneShot(clip, volumeScale);
    // A clip of 3 s gives 3 + 2.5 = 5.5 s. The wait starts even without an audio source, so the
    // object still goes.
    StartRoutine(DestroyAfter(clip->length() + LingerSeconds));
}

// Real seconds, as the sound plays on while the game clock is frozen.
Routine PersistentSound::DestroyAfter(float seconds) {
    co_await RealSeconds{seconds};
    Object::Destroy(gameObject());
}

void PersistentSound::Visit(FieldVisitor& visitor) { visitor.Field("_audioSource", _audioSource); }

}  // namespace jorvel
