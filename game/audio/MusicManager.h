#pragma once

#include <memory>
#include <vector>

#include "game/audio/AudioTrackPlayer.h"
#include "game/audio/MusicManagerFades.h"
#include "game/audio/MusicTrack.h"
#include "game/audio/MusicTracks.h"

namespace jorvel {

class AudioChorusFilter;
class AudioLowPassFilter;
class AudioReverbFilter;

// The game's music: a track player that follows the active profile's music settings and shapes
// the sound with three fadeable knobs (volume, reverb, low-pass) plus pitch and chorus.
class MusicManager final : public AudioTrackPlayer {
    JORVEL_COMPONENT(MusicManager)

    static constexpr float SettingsVolumeScale = 0.85f;
    static constexpr float OpenLowPassCutOff = 22000.0f;

    float AudioVolumeFromSettings() const;
    FadeableValue& ManualReverbKnob() { return _fadeMusicReverbKnob; }
    FadeableValue& ManualLowPassKnob() { return _fadeLowPassFilterKnob; }
    FadeableValue& VolumeKnob() { return _fadeMusicVolumeFactorKnob; }
    bool IsPlayingMusic() const { return AudioSourceIsPlaying(); }

    void OnAudioSettingChanged(bool playAudioTrackDirectly);
    MusicTrack* CurrentMusicTrackPlaying();
    // What the goal block plays on completion: the playing piece's own goal sound, else `ownSound`.
    std::shared_ptr<AudioClip> GoalSoundOr(const std::shared_ptr<AudioClip>& ownSound);
    int GetTrackIndex(MusicTracks trackToFind) const;
    RoutineId PlayMusicTrack(MusicTracks trackToPlay, float startPercent, bool skipFade);
    void SetFadesForThisScene(const MusicManagerFades& fades);
    void StartKnobFadeFromMusicFade(const MusicManagerFade& fade, FadeableValue& knob);
    static MusicManagerFades OriginalFadeState();
    void ResetFades() { SetFadesForThisScene(OriginalFadeState()); }
    void SetChorusFilterDepth(float depth);
    void SetAudioPitch(float pitch);

    void Visit(FieldVisitor& visitor) override;

    Ref<AudioLowPassFilter> _lowPassFilter;
    Ref<AudioChorusFilter> _chorusFilter;
    Ref<AudioReverbFilter> _audioReverbFilter;
    std::vector<MusicTrack> _musicTracks;

protected:
    std::vector<AudioTrack*> AudioTracks() override;
    float AudioSourceVolume() const override;
    bool MayStartTracks() const override;
    void Start() override;
    void Update() override;

private:
    FadeableValue _fadeMusicVolumeFactorKnob{1.0f};
    FadeableValue _fadeMusicReverbKnob{0.0f};
    FadeableValue _fadeLowPassFilterKnob{OpenLowPassCutOff};
    std::vector<ScopedConnection> settingsChanged_;
};

}  // namespace jorvel
