#pragma once

#include <vector>

#include "game/audio/AmbientTrack.h"
#include "game/audio/AudioTrackPlayer.h"

namespace jorvel {

// The ambience under the music: a track player at the source's authored volume, playing from the
// moment it is made.
class AmbientSoundManager final : public AudioTrackPlayer {
    JORVEL_COMPONENT(AmbientSoundManager)

    void Visit(FieldVisitor& visitor) override;

    std::vector<AmbientTrack> _ambientTracks;

protected:
    std::vector<AudioTrack*> AudioTracks() override;
    float AudioSourceVolume() const override { return _startVolume; }
    void Awake() override;

private:
    float _startVolume = 1.0f;
};

}  // namespace jorvel
