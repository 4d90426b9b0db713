#pragma once

#include "engine/core/Component.h"
#include "game/audio/MusicTracks.h"

namespace jorvel {

class MusicManager;

// Plays a given piece in this scene, with this scene's pitch and chorus, and puts them back when
// the scene goes.
class SceneMusicPlayer final : public Component {
    JORVEL_COMPONENT(SceneMusicPlayer)

    void Visit(FieldVisitor& visitor) override;

    float _musicTimePercent = 0.5f;
    float _audioPitch = 1.0f;
    float _chorusFilterDepth = 0.5f;
    MusicTracks _musicTrackToPlay = MusicTracks::EvinnerligenA;
    bool _skipFade = true;
    bool _forceEndCurrentAudioTrack = false;
    bool _repeatMusic = false;
    Ref<MusicManager> _musicManager;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace jorvel
