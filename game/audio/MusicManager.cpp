/*
 * Plays the game's music by the active profile's settings and shapes it with three knobs.
 * AudioTrackPlayer runs the tracks, while this class supplies the list, the volume and the
 * permission to start. Settings are read from the active profile at each use, and a change event
 * stops or starts the player to match. The volume knob multiplies the track's own fade, so scene
 * and track fades work side by side; Update hands the low-pass and reverb knobs to the filters.
 */
#include "game/audio/MusicManager.h"

#include "engine/audio/AudioChorusFilter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioReverbFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/audio/AmbientBlender.h"
#include "game/audio/LogText.h"
#include "game/levels/GameState.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(MusicManager)

namespace {

const AudioSettings& ActiveSettings() { return GameState::Instance().ActiveProfile().AudioSettings; }

}  // namespace

// The pointers lead into _musicTracks, and a play routine holds such a track for its whole run, so
// the vector must not grow or shrink while one is running.
std::vector<AudioTrack*> MusicManager::AudioTracks() {
    std::vector<AudioTrack*> tracks;
    for (MusicTrack& track : _musicTracks) tracks.push_back(&track);
    return tracks;
}

float MusicManager::AudioVolumeFromSettings() const { return ActiveSettings().MusicVolume * SettingsVolumeScale; }

// A MusicVolume of 0.5 gives 0.5 * 0.85 = 0.425; with the knob at 0.5 that becomes 0.2125, before
// the base class applies the track's fade.
float MusicManager::AudioSourceVolume() const { return AudioVolumeFromSettings() * _fadeMusicVolumeFactorKnob.Value(); }

// Music switched off means nothing starts: no cooldown, no next track, no scene's own piece.
bool MusicManager::MayStartTracks() const { return ActiveSettings().PlayMusic; }

void MusicManager::Start() {
    // The base goes first because it finds the world manager, which the next line may already need
    // to pick a track.
    AudioTrackPlayer::Start();
    OnAudioSettingChanged(GameState::Instance().ActiveProfile().GameProgress.HaveNotPlayedBefore());
    // All profiles are subscribed, not just the active one; whichever reports a change, the
    // handler looks at the settings of the active profile.
    for (GameProfile* profile : GameState::Instance().GetAllProfiles())
        settingsChanged_.emplace_back(profile->AudioSettings.OnAudioSettingChanged.Connect([this] { OnAudioSettingChanged(false); }));
}

void MusicManager::Update() {
    AudioTrackPlayer::Update();
    if (!_audioSource) return;
    if (_lowPassFilter) _lowPassFilter->cutoffFrequency = _fadeLowPassFilterKnob.Value();
    if (_audioReverbFilter)
        AmbientBlender::ApplyAmbientSettingsToFilter(*_audioReverbFilter, AmbientBlender::NoReverbSettings,
                                                     AmbientBlender::Psychotic, _fadeMusicReverbKnob.Value());
}

// Music that is already playing is left alone. If the change arrives during a pause, the pause
// starts again from the beginning, or a track starts at once when playAudioTrackDirectly is set.
void MusicManager::OnAudioSettingChanged(bool playAudioTrackDirectly) {
    const bool playMusic = ActiveSettings().PlayMusic;
    Log::Info(std::string("Audio settings changed, should play music: ") + LogText::Flag(playMusic));
    if (!playMusic)
        StopAudioTrackPlayer(0.0f);
    else if (!AudioSourceIsPlaying())
        StartAudioTrackPlayer(playAudioTrackDirectly);
    if (_audioSource) _audioSource->volume = AudioVolumeFromSettings();
}

// Null while the source is silent, unlike LastPlayedAudioTrack, which keeps giving the last piece.
// A piece that is fading out still counts as playing.
MusicTrack* MusicManager::CurrentMusicTrackPlaying() {
    if (!IsPlayingMusic() || _lastAudioTrackIndexPlayed < 0 || _lastAudioTrackIndexPlayed >= static_cast<int>(_musicTracks.size()))
        return nullptr;
    return &_musicTracks[static_cast<std::size_t>(_lastAudioTrackIndexPlayed)];
}

std::shared_ptr<AudioClip> MusicManager::GoalSoundOr(const std::shared_ptr<AudioClip>& ownSound) {
    const MusicTrack* playing = CurrentMusicTrackPlaying();
    return playing && playing->GoalTrackToPlay ? playing->GoalTrackToPlay : ownSound;
}

// An identifier that is not in the list gives 0, so PlayMusicTrack then plays the first piece;
// with an empty list, PlayAudioTrack logs an error instead.
int MusicManager::GetTrackIndex(MusicTracks trackToFind) const {
    for (std::size_t i = 0; i < _musicTracks.size(); ++i)
        if (_musicTracks[i].TrackIdentifier == trackToFind) return static_cast<int>(i);
    return 0;
}

RoutineId MusicManager::PlayMusicTrack(MusicTracks trackToPlay, float startPercent, bool skipFade) {
    return PlayAudioTrack(GetTrackIndex(trackToPlay), startPercent, skipFade);
}

void MusicManager::SetFadesForThisScene(const MusicManagerFades& fades) {
    StartKnobFadeFromMusicFade(fades.Volume, _fadeMusicVolumeFactorKnob);
    StartKnobFadeFromMusicFade(fades.Reverb, _fadeMusicReverbKnob);
    StartKnobFadeFromMusicFade(fades.LowPassCutOff, _fadeLowPassFilterKnob);
}

// The routine's id is not kept, so EndAllOnGoingCoroutines does not stop these fades; a new fade
// on the same knob replaces the old one.
void MusicManager::StartKnobFadeFromMusicFade(const MusicManagerFade& fade, FadeableValue& knob) {
    StartRoutine(knob.FadeToTargetCoroutine(fade.Target, fade.Duration, 0.0f, &fade.Curve));
}

// The targets equal the knobs' initial values: full volume, no reverb and an open low-pass.
MusicManagerFades MusicManager::OriginalFadeState() {
    const AnimationCurve linear = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    return MusicManagerFades{{1.0f, 0.0f, linear}, {0.0f, 0.0f, linear}, {OpenLowPassCutOff, 0.0f, linear}};
}

void MusicManager::SetChorusFilterDepth(float depth) {
    if (_chorusFilter) _chorusFilter->depth = depth;
}

void MusicManager::SetAudioPitch(float pitch) {
    if (_audioSource) _audioSource->pitch = pitch;
}

void MusicManager::Visit(FieldVisitor& visitor) {
    AudioTrackPlayer::Visit(visitor);
    visitor.Field("_lowPassFilter", _lowPassFilter);
    visitor.Field("_chorusFilter", _chorusFilter);
    visitor.Field("_audioReverbFilter", _audioReverbFilter);
    visitor.Field("_musicTracks", _musicTracks);
    visitor.Field("_fadeMusicVolumeFactorKnob", _fadeMusicVolumeFactorKnob);
    visitor.Field("_fadeMusicReverbKnob", _fadeMusicReverbKnob);
    visitor.Field("_fadeLowPassFilterKnob", _fadeLowPassFilterKnob);
}

}  // namespace jorvel
