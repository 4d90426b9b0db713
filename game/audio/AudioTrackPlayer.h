#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/audio/AudioTrack.h"
#include "game/audio/FadeableValue.h"
#include "game/levels/WorldType.h"

namespace jorvel {

class AudioSource;
class Scene;
class WorldTypeManager;

// Plays one authored track at a time on one source: fades each in and out, picks the next by the
// world the player is in, rests a random cooldown between tracks and follows scene and world changes.
class AudioTrackPlayer : public Component {
public:
    // Seconds of the fade-out when the player enters a world where the playing track may not play.
    static constexpr float WorldChangeFadeOutSeconds = 4.0f;

    RoutineId PlayNextAudioTrack(bool skipFade);
    RoutineId PlayAudioTrack(int audioTrackIndex, float startTimePercent, bool skipFade);
    RoutineId PlayAudioTrack(const std::string& audioTrackName, float startTimePercent, bool skipFade);
    RoutineId PlayAudioTrack(AudioTrack& audioTrack, float startTimePercent, bool skipFade);
    RoutineId EndCurrentAudioTrack(float fadeTime, bool allowNextTrackToPlay);
    void StopAudioTrackPlayer(float fadeTime);
    void StartAudioTrackPlayer(bool startToPlayAudioTrackDirectly);
    RoutineId StartPlayCooldown();
    void ToggleRepeat(bool shouldRepeat) { _shouldRepeat = shouldRepeat; }
    bool ShouldRepeat() const { return _shouldRepeat; }

    bool HasAnyCooldown() const { return _minTimePlayCooldownSeconds != 0.0f || _maxTimePlayCooldownSeconds != 0.0f; }
    bool AudioSourceIsPlaying() const;
    AudioTrack* LastPlayedAudioTrack();
    float CurrentFadeOutDuration() const;
    float FadeOutDurationLeft() const;
    bool PlayCooldownIsDone() const { return _playCooldownIsDone; }
    float StartEndVolumeFactor() const { return _audioTrackStartEndVolumeFactorKnob.Value(); }
    AudioSource* Source() const { return _audioSource.get(); }

    virtual void EndAllOnGoingCoroutines();

    void Visit(FieldVisitor& visitor) override;

    Ref<AudioSource> _audioSource;
    Ref<WorldTypeManager> _worldTypeManager;
    float _minTimePlayCooldownSeconds = 10.0f;
    float _maxTimePlayCooldownSeconds = 20.0f;

protected:
    virtual std::vector<AudioTrack*> AudioTracks() = 0;
    virtual float AudioSourceVolume() const = 0;
    // Whether tracks and cooldowns may start now; the music asks the player's settings.
    virtual bool MayStartTracks() const { return true; }

    void Awake() override;
    void Start() override;
    void Update() override;
    virtual void OnNewSceneLoaded(Scene& previousScene, Scene& newScene);
    virtual void OnWorldTypeChanged(WorldType worldType);

    WorldType CurrentWorld() const;

    RoutineId _trackPlayCoroutine = 0;
    RoutineId _trackEndCoroutine = 0;
    RoutineId _trackPlayCooldownCoroutine = 0;
    FadeableValue _audioTrackStartEndVolumeFactorKnob{0.0f};
    bool _playCooldownIsDone = false;
    int _lastAudioTrackIndexPlayed = -1;
    float _lastFadeOutTimeStarted = 0.0f;
    float _lastFadeOutTimeDuration = 0.0f;
    bool _isCurrentlyFadingOut = false;
    bool _shouldRepeat = false;

private:
    AudioTrack* GetNextAudioTrackToPlay();
    int IndexOf(const AudioTrack& track);
    bool IsRunning(RoutineId id) const;
    bool IsIdle() const;
    bool SourceStoppedByItself() const;
    Routine PlayAudioTrackCoroutine(AudioTrack& track, float startTimePercent, bool skipFade);
    Routine EndAudioTrackCoroutine(float fadeTime, bool allowNextTrackToPlay);
    Routine PlayCooldownCoroutine();

    ScopedConnection sceneChanged_;
    ScopedConnection worldChanged_;
};

}  // namespace jorvel
