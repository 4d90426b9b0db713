/*
 * Turns a source's fields and play calls into voices of the audio backend. Play and PlayOneShot
 * both go through CreateVoice, which hands over the clip and pushes the current settings before
 * the voice is started. After that Audio drives the source once a frame: ReleaseFinishedVoices
 * gives back voices that ended, and SyncVoices carries changed fields and filters to those still
 * alive. When no Audio system was found, audio_ is null and the play calls do nothing, while the
 * clip and the fields can still be set and serialized.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioChorusFilter.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioReverbFilter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(AudioSource)

using VoiceState = AudioBackend::VoiceState;

AudioSource::AudioSource() {
    audio_ = Engine::Exists() ? Engine::Current().FindSystem<Audio>() : nullptr;
    if (audio_) audio_->Add(*this);
}

// Stop needs audio_ to reach the backend, so the voices are given back before the source leaves
// Audio's list.
AudioSource::~AudioSource() {
    if (!audio_) return;
    Stop();
    audio_->Remove(*this);
}

void AudioSource::Visit(FieldVisitor& visitor) {
    visitor.Field("clip", clip_);
    visitor.Field("volume", volume);
    visitor.Field("pitch", pitch);
    visitor.Field("loop", loop);
    visitor.Field("playOnAwake", playOnAwake);
    visitor.Field("mute", mute);
    visitor.Field("spatialBlend", spatialBlend);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // The voice goes before the clip is swapped, and a start position waiting for the old clip is
    // dropped with it.
    ReleaseMainVoice();
    pendingStart_.reset();
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    if (!CanPlay("play") || !clip_) return;
    // SetTime(2.5) on a silent source leaves 2.5 here, so this Play starts there and the next one
    // does not. A paused voice overrides it with its own position, and a voice that is playing
    // with no seek this frame starts again from 0.
    float offset = pendingStart_.value_or(0.0f);
    if (voice_ != 0) {
        const VoiceState state = backend().State(voice_);
        // A seek just before Play on a playing clip means "play from there", not "restart".
        if (state == VoiceState::Paused || (state == VoiceState::Playing && lastSeekFrame_ == Time::frameCount()))
            offset = backend().Time(voice_);
    }
    pendingStart_.reset();
    // Settings otherwise reach the voice after LateUpdate; the start must already see them.
    if (voice_ == 0)
        voice_ = CreateVoice(clip_, 1.0f, loop, CurrentSettings());
    else
        Apply(voice_, 1.0f, loop, CurrentSettings());
    backend().Start(voice_, offset);
}

void AudioSource::Pause() {
    if (!audio_) return;
    backend().Pause(voice_);
    for (const OneShot& shot : oneShots_) backend().Pause(shot.voice);
}

void AudioSource::UnPause() {
    if (!audio_) return;
    backend().Resume(voice_);
    for (const OneShot& shot : oneShots_) backend().Resume(shot.voice);
}

void AudioSource::Stop() {
    if (!audio_) return;
    ReleaseMainVoice();
    pendingStart_.reset();
    for (const OneShot& shot : oneShots_) backend().DestroyVoice(shot.voice);
    oneShots_.clear();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!CanPlay("play a one-shot") || !clip || clip->empty()) return;
    const Voice voice = CreateVoice(clip, volumeScale, false, CurrentSettings());
    // 0 means the backend had no voice to give; the one-shot is dropped instead of being tracked.
    if (voice == 0) return;
    backend().Start(voice, 0.0f);
    oneShots_.push_back({voice, volumeScale});
}

bool AudioSource::isPlaying() const {
    return voice_ != 0 && backend().State(voice_) == VoiceState::Playing;
}

bool AudioSource::isPaused() const {
    return voice_ != 0 && backend().State(voice_) == VoiceState::Paused;
}

float AudioSource::time() const {
    if (voice_ != 0) return backend().Time(voice_);
    return pendingStart_.value_or(0.0f);
}

void AudioSource::SetTime(float seconds) {
    if (!audio_) return;
    // Negative values and NaN both fail the comparison and become 0.
    const float offset = seconds > 0.0f ? seconds : 0.0f;
    if (voice_ != 0 && backend().State(voice_) != VoiceState::Stopped) {
        // The backend judges the offset by whether the voice loops, and `loop` may have changed
        // since the last sync, so it is passed on first.
        backend().SetLooping(voice_, loop);
        backend().Seek(voice_, offset);
        lastSeekFrame_ = Time::frameCount();
    } else {
        // With nothing playing or paused there is no voice to seek, so the position waits for
        // Play.
        pendingStart_ = offset;
    }
}

AudioBackend& AudioSource::backend() const { return audio_->backend(); }

bool AudioSource::CanPlay(const char* what) const {
    if (!audio_) return false;
    if (isActiveAndEnabled()) return true;
    Log::Error(std::string("Cannot ") + what + " on the disabled audio source of '" + name() + "'");
    return false;
}

AudioSource::VoiceSettings AudioSource::CurrentSettings() const {
    VoiceSettings settings;
    // Muting only silences the gain: the voice runs on, so its position advances and it still ends
    // on time.
    settings.gain = mute ? 0.0f : volume;
    settings.pitch = pitch;
    settings.loop = loop;
    VoiceEffects& effects = settings.effects;
    // Filters are looked up afresh on each call, so one that was added, removed or disabled shows
    // in the next settings without telling the source.
    if (const auto* lowPass = GetComponent<AudioLowPassFilter>(); lowPass && lowPass->isActiveAndEnabled()) {
        effects.lowPassEnabled = true;
        effects.lowPassCutoff = lowPass->cutoffFrequency;
    }
    if (const auto* chorus = GetComponent<AudioChorusFilter>(); chorus && chorus->isActiveAndEnabled()) {
        effects.chorusEnabled = true;
        effects.chorusDepth = chorus->depth;
    }
    if (const auto* reverb = GetComponent<AudioReverbFilter>(); reverb && reverb->isActiveAndEnabled()) {
        effects.reverbEnabled = true;
        effects.reverb = *reverb;
    }
    return settings;
}

AudioSource::Voice AudioSource::CreateVoice(const std::shared_ptr<AudioClip>& clip, float volumeScale, bool looping,
                                            const VoiceSettings& settings) {
    const Voice voice = backend().CreateVoice();
    backend().SetClip(voice, clip);
    Apply(voice, volumeScale, looping, settings);
    return voice;
}

void AudioSource::Apply(Voice voice, float volumeScale, bool looping, const VoiceSettings& settings) {
    backend().SetGain(voice, settings.gain * volumeScale);
    backend().SetPitch(voice, settings.pitch);
    backend().SetLooping(voice, looping);
    backend().SetEffects(voice, settings.effects);
}

void AudioSource::ReleaseMainVoice() {
    if (!audio_ || voice_ == 0) return;
    backend().DestroyVoice(voice_);
    voice_ = 0;
}

void AudioSource::ReleaseFinishedVoices() {
    // Paused voices are not Stopped and are kept. Once the voice is released, isPlaying is false
    // and the next Play creates a new one.
    if (voice_ != 0 && backend().State(voice_) == VoiceState::Stopped) ReleaseMainVoice();
    // The predicate destroys the voice as it decides, which works because erase_if applies it
    // exactly once to each element.
    std::erase_if(oneShots_, [this](const OneShot& shot) {
        if (backend().State(shot.voice) != VoiceState::Stopped) return false;
        backend().DestroyVoice(shot.voice);
        return true;
    });
}

void AudioSource::SyncVoices() {
    if (voice_ == 0 && oneShots_.empty()) return;
    const VoiceSettings settings = CurrentSettings();
    if (settings == applied_) return;
    if (voice_ != 0) Apply(voice_, 1.0f, settings.loop, settings);
    // Each one-shot keeps its own scale: volume 0.5 and scale 0.4 give a gain of 0.2. Looping
    // stays false whatever `loop` says, or the shot would never end and its voice never be
    // released.
    for (const OneShot& shot : oneShots_) Apply(shot.voice, shot.volumeScale, false, settings);
    applied_ = settings;
}

}  // namespace jorvel
