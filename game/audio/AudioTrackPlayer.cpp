/*
 * Drives one audio source through three routines: play a track, fade it out, rest for a random
 * pause. The play routine first ends whatever still sounds, starts the clip and waits for its
 * fade-out point; the end routine then pauses the source and goes on to the rest or the next
 * track. The rest itself starts nothing: it sets _playCooldownIsDone, and the next scene change
 * picks a track. Starting a track or a rest first stops all three routines, so that they do not
 * compete for the source. A returned id of 0 means nothing was started.
 */
#include "game/audio/AudioTrackPlayer.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/audio/LogText.h"
#include "game/core/FieldAdapters.h"
#include "game/levels/WorldTypeManager.h"

namespace jorvel {

void AudioTrackPlayer::Awake() {
    sceneChanged_ = SceneManager::activeSceneChanged().Connect(
        [this](Scene& previous, Scene& next) { OnNewSceneLoaded(previous, next); });
    // Clips are loaded with the player's content; long ones only open their file, as they stream.
}

void AudioTrackPlayer::Start() {
    if (!_worldTypeManager) _worldTypeManager = Ref<WorldTypeManager>(FindObjectOfType<WorldTypeManager>());
    if (_worldTypeManager)
        worldChanged_ = _worldTypeManager->OnWorldTypeChanged.Connect([this](WorldType world) { OnWorldTypeChanged(world); });
}

// Written anew each frame, so a fade only has to move the knob. With a subclass volume of 0.8 and
// the knob at 0.5, the source gets 0.4.
void AudioTrackPlayer::Update() {
    if (_audioSource) _audioSource->volume = AudioSourceVolume() * _audioTrackStartEndVolumeFactorKnob.Value();
}

void AudioTrackPlayer::OnNewSceneLoaded(Scene&, Scene&) {
    if (_playCooldownIsDone && !AudioSourceIsPlaying()) PlayNextAudioTrack(false);
}

void AudioTrackPlayer::OnWorldTypeChanged(WorldType worldType) {
    const AudioTrack* last = LastPlayedAudioTrack();
    // A track allowed in the new world plays on. Otherwise the end routine fades it out and goes
    // on to a pause or a next track that fits the world current by then.
    if (last && AudioSourceIsPlaying() && !last->CanPlayIn(worldType)) {
        EndCurrentAudioTrack(WorldChangeFadeOutSeconds, true);
        return;
    }
    // Silent since a stop: a new world brings the sound back after the usual pause.
    if (IsIdle()) StartPlayCooldown();
}

// Returns 0 when no track fits the current world. _playCooldownIsDone then turns true, if tracks
// may start at all, because OnNewSceneLoaded tries again only while that flag is set.
RoutineId AudioTrackPlayer::PlayNextAudioTrack(bool skipFade) {
    AudioTrack* next = GetNextAudioTrackToPlay();
    if (!next) {
        // Nothing for this world: look again at the next scene change.
        _playCooldownIsDone = MayStartTracks();
        return 0;
    }
    return PlayAudioTrack(*next, 0.0f, skipFade);
}

RoutineId AudioTrackPlayer::PlayAudioTrack(int audioTrackIndex, float startTimePercent, bool skipFade) {
    const auto tracks = AudioTracks();
    if (audioTrackIndex < 0 || audioTrackIndex >= static_cast<int>(tracks.size())) {
        Log::Error("No audio track at index " + std::to_string(audioTrackIndex) + " on '" + name() + "'");
        return 0;
    }
    return PlayAudioTrack(*tracks[static_cast<std::size_t>(audioTrackIndex)], startTimePercent, skipFade);
}

// Matches the name of the clip, not the track's own name field; the first match wins.
RoutineId AudioTrackPlayer::PlayAudioTrack(const std::string& audioTrackName, float startTimePercent, bool skipFade) {
    for (AudioTrack* track : AudioTracks())
        if (track->Clip && track->ClipName() == audioTrackName) return PlayAudioTrack(*track, startTimePercent, skipFade);
    Log::Error("Could not find any track with name: " + audioTrackName);
    return 0;
}

// The track must outlive the routine, which holds it by reference. When tracks may not start, this
// returns before stopping anything, so a fade-out under way still completes.
RoutineId AudioTrackPlayer::PlayAudioTrack(AudioTrack& audioTrack, float startTimePercent, bool skipFade) {
    if (!MayStartTracks()) return 0;
    EndAllOnGoingCoroutines();
    _trackPlayCoroutine = StartRoutine(PlayAudioTrackCoroutine(audioTrack, startTimePercent, skipFade));
    return _trackPlayCoroutine;
}

RoutineId AudioTrackPlayer::EndCurrentAudioTrack(float fadeTime, bool allowNextTrackToPlay) {
    fadeTime = std::max(fadeTime, 0.0f);
    // A second request during a fade-out may shorten it but not lengthen it: 3 s into a 4 s fade,
    // a request for 2 s becomes 1 s. This happens when a world change fades a track that then
    // reaches its own fade-out point.
    if (_isCurrentlyFadingOut && LastPlayedAudioTrack()) fadeTime = std::min(fadeTime, FadeOutDurationLeft());
    if (_trackEndCoroutine != 0) StopRoutine(_trackEndCoroutine);
    Log::Info(std::string("Ending current audio track. Allow to play new one: ") + LogText::Flag(allowNextTrackToPlay));
    _trackEndCoroutine = StartRoutine(EndAudioTrackCoroutine(fadeTime, allowNextTrackToPlay));
    return _trackEndCoroutine;
}

void AudioTrackPlayer::StopAudioTrackPlayer(float fadeTime) {
    EndAllOnGoingCoroutines();
    // A stop is silence until something starts the player again, not the end of a pause.
    _playCooldownIsDone = false;
    EndCurrentAudioTrack(fadeTime, false);
}

void AudioTrackPlayer::StartAudioTrackPlayer(bool startToPlayAudioTrackDirectly) {
    if (startToPlayAudioTrackDirectly)
        PlayNextAudioTrack(false);
    else
        StartPlayCooldown();
}

RoutineId AudioTrackPlayer::StartPlayCooldown() {
    if (!MayStartTracks()) return 0;
    EndAllOnGoingCoroutines();
    _trackPlayCooldownCoroutine = StartRoutine(PlayCooldownCoroutine());
    return _trackPlayCooldownCoroutine;
}

bool AudioTrackPlayer::AudioSourceIsPlaying() const { return _audioSource && _audioSource->isPlaying(); }

AudioTrack* AudioTrackPlayer::LastPlayedAudioTrack() {
    const auto tracks = AudioTracks();
    if (_lastAudioTrackIndexPlayed < 0 || _lastAudioTrackIndexPlayed >= static_cast<int>(tracks.size())) return nullptr;
    return tracks[static_cast<std::size_t>(_lastAudioTrackIndexPlayed)];
}

// Measured in real time because the knob fades on unscaled time; game time would drift from it
// while the clock is frozen.
float AudioTrackPlayer::CurrentFadeOutDuration() const {
    return _isCurrentlyFadingOut ? Time::realtimeSinceStartup() - _lastFadeOutTimeStarted : 0.0f;
}

float AudioTrackPlayer::FadeOutDurationLeft() const {
    return std::max(_lastFadeOutTimeDuration - CurrentFadeOutDuration(), 0.0f);
}

void AudioTrackPlayer::EndAllOnGoingCoroutines() {
    // A stopped end routine does not reach the line that clears this flag, so it is cleared here.
    // Otherwise the next ending would be cut to the remainder of a fade that no longer runs.
    if (IsRunning(_trackEndCoroutine)) _isCurrentlyFadingOut = false;
    for (RoutineId* id : {&_trackPlayCoroutine, &_trackEndCoroutine, &_trackPlayCooldownCoroutine}) {
        if (*id != 0) StopRoutine(*id);
        *id = 0;
    }
}

WorldType AudioTrackPlayer::CurrentWorld() const {
    return _worldTypeManager ? _worldTypeManager->CurrentWorldType() : WorldType::Other;
}

// Searches from the track after the last one, then again from the beginning. With four tracks and
// index 2 played last, it tries 3, then 0, 1, 2 and 3, so the same track returns if no other fits.
AudioTrack* AudioTrackPlayer::GetNextAudioTrackToPlay() {
    const auto tracks = AudioTracks();
    if (tracks.empty()) return nullptr;
    const WorldType world = CurrentWorld();
    std::size_t start = static_cast<std::size_t>(std::max(_lastAudioTrackIndexPlayed + 1, 0));
    if (start >= tracks.size()) start = 0;
    for (std::size_t i = start; i < tracks.size(); ++i)
        if (tracks[i]->CanSpawnIn(world)) return tracks[i];
    for (AudioTrack* track : tracks)
        if (track->CanSpawnIn(world)) return track;
    return nullptr;
}

int AudioTrackPlayer::IndexOf(const AudioTrack& track) {
    const auto tracks = AudioTracks();
    const auto found = std::ranges::find(tracks, &track);
    return found != tracks.end() ? static_cast<int>(found - tracks.begin()) : -1;
}

// Ids are not cleared when a routine finishes by itself, so a nonzero id does not prove that it
// still runs; the scheduler has to be asked.
bool AudioTrackPlayer::IsRunning(RoutineId id) const {
    return id != 0 && Engine::Exists() && Engine::Current().scheduler().IsRunning(id);
}

// True before the first start and after a stop has faded out. A pause that has run out does not
// count, as the player then waits for a scene change.
bool AudioTrackPlayer::IsIdle() const {
    return !_playCooldownIsDone && !AudioSourceIsPlaying() && !IsRunning(_trackPlayCoroutine) &&
           !IsRunning(_trackEndCoroutine) && !IsRunning(_trackPlayCooldownCoroutine);
}

// Reached the clip's end: a stopped source reads time 0, which no wait for a later time would see.
bool AudioTrackPlayer::SourceStoppedByItself() const {
    return !_audioSource || (!_audioSource->isPlaying() && !_audioSource->isPaused());
}

Routine AudioTrackPlayer::PlayAudioTrackCoroutine(AudioTrack& track, float startTimePercent, bool skipFade) {
    Log::Info("Preparing to play audio track: " + track.ClipName());
    _playCooldownIsDone = false;
    if (AudioSourceIsPlaying()) {
        Log::Info("Audio is already playing, ending it first");
        const AudioTrack* last = LastPlayedAudioTrack();
        // The ending must not go on to a next track, as this routine starts its own once the
        // source is paused. The old track's own fade length applies, or 0 if it is unknown or
        // fades are skipped.
        const RoutineId ending = EndCurrentAudioTrack(skipFade || !last ? 0.0f : last->FadeOutDuration, false);
        co_await Until{[this, ending] { return !IsRunning(ending); }};
    }
    if (!_audioSource || !track.Clip) co_return;

    const float length = track.Clip->length();
    // startTimePercent is a share of the played part, not of the clip. For a 100 s clip with
    // StartPercent 0.2 and EndPercent 0.8, a value of 0.5 gives (0.2 + 0.5 * 0.6) * 100 = 50 s.
    const float start = (track.StartPercent + startTimePercent * (track.EndPercent - track.StartPercent)) * length;
    const float end = track.EndPercent * length;
    _audioSource->SetClip(track.Clip);
    _audioSource->SetTime(start);
    _audioSource->Play();
    Log::Info("Now playing audio track: " + track.ClipName() + ". Starting at: " + LogText::Number(start) +
              ". Duration: " + LogText::Number(end - start - track.FadeOutDuration - track.FadeInDuration));
    // Set only now, because the ending above still needed the previous track's index.
    _lastAudioTrackIndexPlayed = IndexOf(track);

    if (skipFade) {
        _audioTrackStartEndVolumeFactorKnob.SetValueDirectly(1.0f);
        co_await Until{[this, end] { return _audioSource->time() >= end || SourceStoppedByItself(); }};
    } else {
        co_await _audioTrackStartEndVolumeFactorKnob.FadeBetweenValuesCoroutine(0.0f, 1.0f, track.FadeInDuration, 0.0f);
        // For a 100 s clip played to its end with both fades at 2 s, the wait ends at 96 s.
        const float fadeOutAt = end - track.FadeOutDuration - track.FadeInDuration;
        co_await Until{[this, fadeOutAt] { return _audioSource->time() >= fadeOutAt || SourceStoppedByItself(); }};
    }

    // This must stay the last step: repeating stops this very routine through
    // EndAllOnGoingCoroutines, and the new one fades out the source if it is still playing before
    // it starts over.
    if (!_shouldRepeat)
        EndCurrentAudioTrack(track.FadeOutDuration, true);
    else
        PlayAudioTrack(track, startTimePercent, false);
}

Routine AudioTrackPlayer::EndAudioTrackCoroutine(float fadeTime, bool allowNextTrackToPlay) {
    _lastFadeOutTimeStarted = Time::realtimeSinceStartup();
    _isCurrentlyFadingOut = true;
    _lastFadeOutTimeDuration = fadeTime;
    co_await _audioTrackStartEndVolumeFactorKnob.FadeToTargetCoroutine(0.0f, fadeTime, 0.0f);
    // Paused rather than stopped: SourceStoppedByItself then stays false, so a play routine still
    // waiting does not take this for the clip's end and begin another ending.
    if (_audioSource) _audioSource->Pause();
    // Before chaining: what follows stops every routine, this one included.
    _isCurrentlyFadingOut = false;
    if (!allowNextTrackToPlay) co_return;
    // With both limits at 0 there is no pause, and the next track starts without waiting for a
    // scene change.
    if (HasAnyCooldown())
        StartPlayCooldown();
    else
        PlayNextAudioTrack(false);
}

Routine AudioTrackPlayer::PlayCooldownCoroutine() {
    const float seconds = Random::Range(_minTimePlayCooldownSeconds, _maxTimePlayCooldownSeconds);
    Log::Info("Min" + LogText::Number(_minTimePlayCooldownSeconds) + " seconds");
    Log::Info("Max" + LogText::Number(_maxTimePlayCooldownSeconds) + " seconds");
    Log::Info("Starting audio cooldown for " + LogText::Number(seconds) + " seconds");
    co_await Seconds{seconds};
    _playCooldownIsDone = true;
}

void AudioTrackPlayer::Visit(FieldVisitor& visitor) {
    visitor.Field("_audioSource", _audioSource);
    visitor.Field("_worldTypeManager", _worldTypeManager);
    visitor.Field("_minTimePlayCooldownSeconds", _minTimePlayCooldownSeconds);
    visitor.Field("_maxTimePlayCooldownSeconds", _maxTimePlayCooldownSeconds);
    VisitRoutineId(visitor, "_trackPlayCoroutine", _trackPlayCoroutine);
    VisitRoutineId(visitor, "_trackEndCoroutine", _trackEndCoroutine);
    VisitRoutineId(visitor, "_trackPlayCooldownCoroutine", _trackPlayCooldownCoroutine);
    visitor.Field("_audioTrackStartEndVolumeFactorKnob", _audioTrackStartEndVolumeFactorKnob);
    visitor.Field("_playCooldownIsDone", _playCooldownIsDone);
    visitor.Field("_lastAudioTrackIndexPlayed", _lastAudioTrackIndexPlayed);
    visitor.Field("_lastFadeOutTimeStarted", _lastFadeOutTimeStarted);
    visitor.Field("_lastFadeOutTimeDuration", _lastFadeOutTimeDuration);
    visitor.Field("_isCurrentlyFadingOut", _isCurrentlyFadingOut);
    visitor.Field("_shouldRepeat", _shouldRepeat);
}

}  // namespace jorvel
