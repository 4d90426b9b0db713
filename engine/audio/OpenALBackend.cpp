/*
 * Plays voices through OpenAL, either on the default output device or on a loopback device that
 * mixes only when Render asks. Each voice owns one AL source and, as needed, a stream, two filters
 * and its own effect slots, while short clips share one AL buffer per clip through buffers_. A
 * voice is created, given a clip and then started; from there Update or Render must keep coming,
 * as they top up the queues of streamed clips. AL calls act on whichever context is current, so
 * the public methods select this backend's context before touching a source. Voice numbers that
 * are not in voices_ are ignored and read as Stopped.
 */
#include "engine/audio/OpenALBackend.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/audio/EfxConversion.h"
#include "engine/core/Log.h"

namespace jorvel {

namespace {

// Wet share of the chorus next to the untouched direct sound.
constexpr float ChorusMix = 0.5f;
// Indices of a source's auxiliary sends. A send exists only when its index is below the number the
// device granted, so with a single send the reverb works and the chorus is left out.
constexpr int ReverbSend = 0;
constexpr int ChorusSend = 1;

// Builds the key and value pairs ALC expects, ended by a 0. With EFX and a loopback rate of 48000
// that is 2 + 6 + 1 = 9 integers; a normal device passes rate 0 and keeps its own output format.
std::vector<ALCint> ContextAttributes(bool efx, int loopbackFrequency) {
    std::vector<ALCint> attributes;
    if (efx) attributes.insert(attributes.end(), {ALC_MAX_AUXILIARY_SENDS, 2});
    if (loopbackFrequency > 0)
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                             ALC_FREQUENCY, loopbackFrequency});
    attributes.push_back(0);
    return attributes;
}

}  // namespace

struct OpenALBackend::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    // The order matters: a context is released as current before it is destroyed, and a device can
    // be closed only once its contexts are gone. Either pointer may be null when opening failed
    // halfway.
    ~Device() {
        if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    bool CreateContext(int loopbackFrequency) {
        const bool efx = alcIsExtensionPresent(device, ALC_EXT_EFX_NAME) == ALC_TRUE;
        const auto attributes = ContextAttributes(efx, loopbackFrequency);
        context = alcCreateContext(device, attributes.data());
        return context && alcMakeContextCurrent(context) == ALC_TRUE;
    }
};

std::unique_ptr<OpenALBackend> OpenALBackend::Open() {
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(nullptr);
    // On failure the unique_ptr runs Device's destructor, which closes whatever had been opened.
    if (!device->device || !device->CreateContext(0)) return nullptr;
    return std::unique_ptr<OpenALBackend>(new OpenALBackend(std::move(device), false));
}

std::unique_ptr<OpenALBackend> OpenALBackend::OpenLoopback(int frequency) {
    // Asked of the null device because the extension is needed to open the loopback device in the
    // first place.
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) return nullptr;
    auto device = std::make_unique<Device>();
    device->device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device->device || !device->CreateContext(frequency)) return nullptr;
    return std::unique_ptr<OpenALBackend>(new OpenALBackend(std::move(device), true));
}

OpenALBackend::OpenALBackend(std::unique_ptr<Device> device, bool loopback) : device_(std::move(device)), loopback_(loopback) {
    const ALCchar* name = alcGetString(device_->device, ALC_ALL_DEVICES_SPECIFIER);
    deviceName_ = name ? name : "";
    if (alcIsExtensionPresent(device_->device, ALC_EXT_EFX_NAME) == ALC_TRUE) {
        ALCint sends = 0;
        // Two sends were requested, but the driver may grant fewer, so the real number is read
        // back and later checks rely on it.
        alcGetIntegerv(device_->device, ALC_MAX_AUXILIARY_SENDS, 1, &sends);
        auxiliarySends_ = sends;
    }
}

OpenALBackend::~OpenALBackend() {
    MakeCurrent();
    // Voices go first, since AL refuses to delete a buffer that is still attached to a source. The
    // context itself outlives this body, as device_ is destroyed after it.
    for (auto& [voice, data] : voices_) ReleaseVoice(data);
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
}

std::vector<float> OpenALBackend::Render(int frames) {
    std::vector<float> mix;
    if (!loopback_ || frames <= 0) return mix;
    MakeCurrent();
    mix.resize(static_cast<std::size_t>(frames) * 2);
    // In pieces well below a stream's queue, so that long renders never starve it.
    constexpr int Piece = 2048;
    // 48000 frames become 23 pieces of 2048 and a last one of 896, with the streams topped up
    // before each. The offset is doubled because every frame holds a left and a right sample.
    for (int done = 0; done < frames; done += Piece) {
        RefillStreams();
        alcRenderSamplesSOFT(device_->device, mix.data() + static_cast<std::size_t>(done) * 2, std::min(Piece, frames - done));
    }
    return mix;
}

AudioBackend::Voice OpenALBackend::CreateVoice() {
    MakeCurrent();
    // Clears any older error, so that the check below speaks only of alGenSources.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        if (!voiceShortageReported_) Log::Error("Out of audio voices; some sounds are not heard");
        voiceShortageReported_ = true;
        return 0;
    }
    // Sounds are heard as authored, neither panned nor attenuated by distance.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    // Voices get a running number of their own instead of the AL name, which the driver may hand
    // out again after a source is deleted.
    const Voice voice = nextVoice_++;
    voices_[voice].source = source;
    return voice;
}

void OpenALBackend::DestroyVoice(Voice voice) {
    auto* data = Find(voice);
    if (!data) return;
    MakeCurrent();
    ReleaseVoice(*data);
    voices_.erase(voice);
}

void OpenALBackend::SetClip(Voice voice, std::shared_ptr<const AudioClip> clip) {
    auto* data = Find(voice);
    if (!data) return;
    MakeCurrent();
    data->stream.reset();
    data->streamStarted = false;
    // The source is stopped and its buffer detached first, because AL does not accept a new buffer
    // on a playing source.
    alSourceStop(data->source);
    alSourcei(data->source, AL_BUFFER, 0);
    if (clip && clip->streamed())
        data->stream = OpenALStream::Open(data->source, *clip);
    else if (clip)
        alSourcei(data->source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    // Repeated for the new clip: AL_LOOPING depends on whether the voice now has a stream, so
    // going from a looping buffered clip to a streamed one has to switch it off.
    SetLooping(voice, data->looping);
    data->clip = std::move(clip);
    // Comes after the old clip is let go. If this voice held the last reference, the clip's buffer
    // is freed here, and it is already detached.
    ReleaseUnusedBuffers();
}

void OpenALBackend::Start(Voice voice, float offset) {
    auto* data = Find(voice);
    if (!data) return;
    MakeCurrent();
    alSourceStop(data->source);
    data->streamStarted = false;
    const auto playable = data->clip ? PlayableOffset(*data->clip, offset, data->looping) : std::nullopt;
    // Without a clip or a playable offset the voice simply stays stopped, and AudioSource releases
    // it as finished.
    if (!playable) return;
    if (data->clip->streamed()) {
        StartStream(*data, *playable);
        return;
    }
    // An offset given to a stopped source applies when it starts, before anything is mixed.
    alSourcef(data->source, AL_SEC_OFFSET, *playable);
    alSourcePlay(data->source);
}

void OpenALBackend::Pause(Voice voice) {
    if (auto* data = Find(voice); data && State(voice) == VoiceState::Playing) {
        MakeCurrent();
        alSourcePause(data->source);
    }
}

void OpenALBackend::Resume(Voice voice) {
    // The check is needed because alSourcePlay restarts a source that is already playing and would
    // also start a stopped one. AudioSource::UnPause calls this for all its voices, paused or not.
    if (auto* data = Find(voice); data && State(voice) == VoiceState::Paused) {
        MakeCurrent();
        alSourcePlay(data->source);
    }
}

void OpenALBackend::Stop(Voice voice) {
    if (auto* data = Find(voice)) {
        MakeCurrent();
        alSourceStop(data->source);
        data->streamStarted = false;
    }
}

AudioBackend::VoiceState OpenALBackend::State(Voice voice) const {
    const auto* data = Find(voice);
    if (!data) return VoiceState::Stopped;
    MakeCurrent();
    ALint state = AL_STOPPED;
    alGetSourcei(data->source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) return VoiceState::Playing;
    // A stream that ran dry before its next top-up is still playing.
    if (state == AL_STOPPED && data->streamStarted && data->stream && !data->stream->exhausted()) return VoiceState::Playing;
    // A source that was never started is in AL's initial state, which counts as Stopped here.
    return state == AL_PAUSED ? VoiceState::Paused : VoiceState::Stopped;
}

float OpenALBackend::Time(Voice voice) const {
    const auto* data = Find(voice);
    if (!data || State(voice) == VoiceState::Stopped) return 0.0f;
    // For a stream, AL's own offset covers only the buffers now in the queue, so the stream
    // reports the position within the clip.
    if (data->stream) return data->stream->Position();
    ALfloat seconds = 0.0f;
    alGetSourcef(data->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenALBackend::Seek(Voice voice, float offset) {
    auto* data = Find(voice);
    if (!data || !data->clip || State(voice) == VoiceState::Stopped) return;
    MakeCurrent();
    const auto playable = PlayableOffset(*data->clip, offset, data->looping);
    if (!playable) {
        alSourceStop(data->source);
        data->streamStarted = false;
    } else if (data->stream) {
        // Read before StartStream, which sets the source playing. A paused voice is paused again
        // afterwards, so seeking does not make it heard.
        const bool paused = State(voice) == VoiceState::Paused;
        StartStream(*data, *playable);
        if (paused) alSourcePause(data->source);
    } else {
        alSourcef(data->source, AL_SEC_OFFSET, *playable);
    }
}

void OpenALBackend::SetGain(Voice voice, float gain) {
    if (auto* data = Find(voice)) {
        MakeCurrent();
        // AL rejects a negative gain and would keep the old one; this turns negatives and NaN into
        // silence.
        alSourcef(data->source, AL_GAIN, gain > 0.0f ? gain : 0.0f);
    }
}

void OpenALBackend::SetPitch(Voice voice, float pitch) {
    if (auto* data = Find(voice)) {
        MakeCurrent();
        alSourcef(data->source, AL_PITCH, ClampPitch(pitch));
    }
}

void OpenALBackend::SetLooping(Voice voice, bool looping) {
    if (auto* data = Find(voice)) {
        MakeCurrent();
        data->looping = looping;
        // A looping queue would replay its few buffers; streams wrap while they decode instead.
        alSourcei(data->source, AL_LOOPING, looping && !data->stream ? AL_TRUE : AL_FALSE);
    }
}

void OpenALBackend::SetEffects(Voice voice, const VoiceEffects& effects) {
    auto* data = Find(voice);
    // AudioSource pushes all its settings when one of them changes, so this comparison keeps a
    // mere volume change from reloading filters and effects.
    if (!data || !hasEffects() || data->effects == effects) return;
    MakeCurrent();
    data->effects = effects;
    // Must come first: it creates and updates the send filter that ApplyReverb and ApplyChorus
    // attach through ConnectSend.
    ApplyFilters(*data);
    ApplyReverb(*data);
    ApplyChorus(*data);
}

void OpenALBackend::SetListenerGain(float gain) {
    MakeCurrent();
    alListenerf(AL_GAIN, gain > 0.0f ? gain : 0.0f);
}

// The time step is unused because the device keeps its own clock. A lost device is logged once,
// after which only the streams are looked after.
void OpenALBackend::Update(float) {
    RefillStreams();
    if (lostReported_ || alcIsExtensionPresent(device_->device, "ALC_EXT_disconnect") != ALC_TRUE) return;
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(device_->device, ALC_CONNECTED, 1, &connected);
    if (connected == ALC_FALSE) {
        Log::Error("Audio device " + deviceName_ + " was disconnected; sounds stop");
        lostReported_ = true;
    }
}

void OpenALBackend::MakeCurrent() const {
    // Another backend may have changed the current context, for instance by opening while this one
    // lives or by clearing it when destroyed.
    if (alcGetCurrentContext() != device_->context) alcMakeContextCurrent(device_->context);
}

OpenALBackend::VoiceData* OpenALBackend::Find(Voice voice) {
    const auto found = voices_.find(voice);
    return found != voices_.end() ? &found->second : nullptr;
}

const OpenALBackend::VoiceData* OpenALBackend::Find(Voice voice) const {
    const auto found = voices_.find(voice);
    return found != voices_.end() ? &found->second : nullptr;
}

unsigned OpenALBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (clip->empty()) return 0;
    // Creates an empty entry with id 0 for a clip not seen before, which is why the failure paths
    // below erase it again.
    auto& entry = buffers_[clip.get()];
    // The address may belong to a clip that is gone.
    if (entry.id != 0 && entry.clip.lock() == clip) return entry.id;
    // Reached with a non-zero id when a new clip was allocated at the address of a dead one.
    // Voices keep their clips alive, so no voice still plays the old buffer.
    if (entry.id != 0) alDeleteBuffers(1, &entry.id);
    const std::vector<std::int16_t> pcm = clip->Decode();
    if (pcm.empty()) {
        buffers_.erase(clip.get());
        return 0;
    }
    entry = Buffer{clip, 0};
    alGetError();
    alGenBuffers(1, &entry.id);
    const ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // AL wants bytes, not samples: one second of stereo at 48000 Hz is 96000 samples and 192000
    // bytes.
    const auto bytes = static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t));
    alBufferData(entry.id, format, pcm.data(), bytes, clip->frequency());
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("Could not hand audio clip '" + clip->name() + "' to the audio device");
        alDeleteBuffers(1, &entry.id);
        // This also ends the life of `entry`, so nothing may read it after the erase. The 0
        // returned leaves the source without a buffer.
        buffers_.erase(clip.get());
        return 0;
    }
    return entry.id;
}

void OpenALBackend::StartStream(VoiceData& data, float offset) {
    if (!data.stream) return;
    // Turns seconds into a sample frame: 1.5 s at 44100 Hz is frame 66150. The product is taken in
    // double, since a float cannot hold every frame number above 16777216, about 380 s into such a
    // clip. Callers have checked that data.clip is set.
    data.stream->Rewind(static_cast<std::int64_t>(static_cast<double>(offset) * data.clip->frequency()), data.looping);
    alSourcePlay(data.source);
    data.streamStarted = true;
}

void OpenALBackend::RefillStreams() {
    MakeCurrent();
    for (auto& [voice, data] : voices_) {
        if (!data.stream || !data.streamStarted) continue;
        // Refill returns true when the source has to be set playing again. The current looping
        // flag goes along on each call, so a change reaches a stream that is already running.
        if (data.stream->Refill(data.looping)) alSourcePlay(data.source);
    }
}

void OpenALBackend::ReleaseUnusedBuffers() {
    // Entries hold their clips weakly, so a buffer lasts as long as someone else keeps the clip.
    // erase returns the next iterator, hence no increment in that branch.
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.id);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

void OpenALBackend::ApplyFilters(VoiceData& data) {
    // Both paths get the same high-frequency gain, so a muffled source also sounds muffled in its
    // reverb and chorus. The reverb's dry gain applies to the direct path alone; the send stays at
    // 1, or lowering the dry sound would lower the wet sound too.
    const float gainHF = data.effects.lowPassEnabled ? EfxConversion::LowPassGainHF(data.effects.lowPassCutoff) : 1.0f;
    const float dryGain = data.effects.reverbEnabled ? EfxConversion::Reverb(data.effects.reverb).dryGain : 1.0f;
    // The two filters are made together on first use and then kept until the voice is released.
    if (data.directFilter == 0) {
        alGenFilters(1, &data.directFilter);
        alFilteri(data.directFilter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        alGenFilters(1, &data.sendFilter);
        alFilteri(data.sendFilter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    }
    // A source copies a filter's values when the filter is attached, so attach after every change.
    alFilterf(data.directFilter, AL_LOWPASS_GAIN, dryGain);
    alFilterf(data.directFilter, AL_LOWPASS_GAINHF, gainHF);
    alSourcei(data.source, AL_DIRECT_FILTER, static_cast<ALint>(data.directFilter));
    alFilterf(data.sendFilter, AL_LOWPASS_GAIN, 1.0f);
    alFilterf(data.sendFilter, AL_LOWPASS_GAINHF, gainHF);
}

void OpenALBackend::ApplyReverb(VoiceData& data) {
    // The slot is requested only once reverb is enabled, as devices offer few of them. Switching
    // reverb off later disconnects the send but keeps the slot for the next time.
    const bool wanted = data.effects.reverbEnabled && EnsureSlot(data.reverb, AL_EFFECT_EAXREVERB);
    if (wanted) {
        const EaxReverbProperties p = EfxConversion::Reverb(data.effects.reverb);
        const ALuint effect = data.reverb.effect;
        alEffectf(effect, AL_EAXREVERB_DENSITY, p.density);
        alEffectf(effect, AL_EAXREVERB_DIFFUSION, p.diffusion);
        alEffectf(effect, AL_EAXREVERB_GAIN, p.gain);
        alEffectf(effect, AL_EAXREVERB_GAINHF, p.gainHF);
        alEffectf(effect, AL_EAXREVERB_GAINLF, p.gainLF);
        alEffectf(effect, AL_EAXREVERB_DECAY_TIME, p.decayTime);
        alEffectf(effect, AL_EAXREVERB_DECAY_HFRATIO, p.decayHFRatio);
        alEffectf(effect, AL_EAXREVERB_REFLECTIONS_GAIN, p.reflectionsGain);
        alEffectf(effect, AL_EAXREVERB_REFLECTIONS_DELAY, p.reflectionsDelay);
        alEffectf(effect, AL_EAXREVERB_LATE_REVERB_GAIN, p.lateReverbGain);
        alEffectf(effect, AL_EAXREVERB_LATE_REVERB_DELAY, p.lateReverbDelay);
        alEffectf(effect, AL_EAXREVERB_HFREFERENCE, p.hfReference);
        alEffectf(effect, AL_EAXREVERB_LFREFERENCE, p.lfReference);
        // A slot copies its effect's values when the effect is loaded into it.
        alAuxiliaryEffectSloti(data.reverb.slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(effect));
    }
    ConnectSend(data, ReverbSend, data.reverb, wanted);
}

void OpenALBackend::ApplyChorus(VoiceData& data) {
    // The conditions run from cheap to costly: without a second send, or at depth 0, no slot is
    // taken and the send is disconnected below.
    const bool wanted = auxiliarySends_ > ChorusSend && data.effects.chorusEnabled && data.effects.chorusDepth > 0.0f &&
                        EnsureSlot(data.chorus, AL_EFFECT_CHORUS);
    if (wanted) {
        alEffectf(data.chorus.effect, AL_CHORUS_DEPTH, EfxConversion::ChorusDepth(data.effects.chorusDepth));
        alAuxiliaryEffectSloti(data.chorus.slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(data.chorus.effect));
        alAuxiliaryEffectSlotf(data.chorus.slot, AL_EFFECTSLOT_GAIN, ChorusMix);
    }
    ConnectSend(data, ChorusSend, data.chorus, wanted);
}

void OpenALBackend::ConnectSend(const VoiceData& data, int send, const EffectSlot& slot, bool connected) {
    // Naming a send the device did not grant would be an AL error.
    if (send >= auxiliarySends_) return;
    // Attaching the send filter again on each call is what brings its new values to the source;
    // the null slot disconnects the send.
    alSource3i(data.source, AL_AUXILIARY_SEND_FILTER, connected ? static_cast<ALint>(slot.slot) : AL_EFFECTSLOT_NULL, send,
               static_cast<ALint>(data.sendFilter));
}

bool OpenALBackend::EnsureSlot(EffectSlot& slot, int effectType) {
    // A non-zero slot means its effect exists too, since the two are created together below. After
    // a failure the slot is back at 0, so the next change of effects tries again.
    if (slot.slot != 0) return true;
    alGetError();
    alGenAuxiliaryEffectSlots(1, &slot.slot);
    if (alGetError() != AL_NO_ERROR) {
        slot.slot = 0;
        if (!slotShortageReported_) Log::Error("Out of audio effect slots; some filters are not heard");
        slotShortageReported_ = true;
        return false;
    }
    alGenEffects(1, &slot.effect);
    alEffecti(slot.effect, AL_EFFECT_TYPE, effectType);
    return true;
}

// Expects the context to be current. The stream was opened on this source and goes while the
// source still exists; the source goes before the slots, because AL refuses to delete a slot that
// a source still feeds.
void OpenALBackend::ReleaseVoice(VoiceData& data) {
    data.stream.reset();
    alSourceStop(data.source);
    alSourcei(data.source, AL_BUFFER, 0);
    alDeleteSources(1, &data.source);
    for (EffectSlot* slot : {&data.reverb, &data.chorus}) {
        if (slot->slot != 0) alDeleteAuxiliaryEffectSlots(1, &slot->slot);
        if (slot->effect != 0) alDeleteEffects(1, &slot->effect);
    }
    // Filters may be deleted at any point, as sources hold copies of their values; 0 means the
    // voice never had any.
    if (data.directFilter != 0) alDeleteFilters(1, &data.directFilter);
    if (data.sendFilter != 0) alDeleteFilters(1, &data.sendFilter);
}

}  // namespace jorvel
