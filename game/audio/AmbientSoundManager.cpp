/*
 * Plays the ambient tracks through AudioTrackPlayer, at the volume the source has on waking.
 */
#include "game/audio/AmbientSoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(AmbientSoundManager)

std::vector<AudioTrack*> AmbientSoundManager::AudioTracks() {
    std::vector<AudioTrack*> tracks;
    // The pointers lead into _ambientTracks and go stale when that vector grows or is replaced.
    for (AmbientTrack& track : _ambientTracks) tracks.push_back(&track);
    return tracks;
}

void AmbientSoundManager::Awake() {
    // Taken before the base class and the first track run, so AudioSourceVolume already answers
    // with it.
    if (_audioSource) _startVolume = _audioSource->volume;
    AudioTrackPlayer::Awake();
    PlayNextAudioTrack(false);
}

void AmbientSoundManager::Visit(FieldVisitor& visitor) {
    AudioTrackPlayer::Visit(visitor);
    visitor.Field("_ambientTracks", _ambientTracks);
    visitor.Field("_startVolume", _startVolume);
}

}  // namespace jorvel
