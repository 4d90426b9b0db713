/*
 * Simulates playback without producing sound. Each voice is a map entry holding a clip, a state
 * and a position; Start and Seek place the position through MoveTo, and Update advances the
 * playing voices until they wrap or stop. Calls with an unknown voice do nothing, and queries on
 * one report a stopped voice at 0.
 */
#include "engine/audio/NullAudioBackend.h"

#include <cmath>
#include <utility>

namespace jorvel {

AudioBackend::Voice NullAudioBackend::CreateVoice() {
    // Numbering starts at 1, which leaves 0 free to mean no voice.
    const Voice voice = nextVoice_++;
    voices_.emplace(voice, VoiceData{});
    return voice;
}

void NullAudioBackend::DestroyVoice(Voice voice) {
    voices_.erase(voice);
}

void NullAudioBackend::SetClip(Voice voice, std::shared_ptr<const AudioClip> clip) {
    if (auto* data = Find(voice)) {
        data->clip = std::move(clip);
        data->state = VoiceState::Stopped;
        data->time = 0.0;
    }
}

void NullAudioBackend::Start(Voice voice, float offset) {
    auto* data = Find(voice);
    if (!data) return;
    // The state is set before MoveTo, which may change it back to Stopped. In the other order a
    // voice without a clip would stay Playing and Update would dereference a null clip.
    data->state = VoiceState::Playing;
    MoveTo(*data, offset);
}

void NullAudioBackend::Pause(Voice voice) {
    auto* data = Find(voice);
    if (data && data->state == VoiceState::Playing) data->state = VoiceState::Paused;
}

void NullAudioBackend::Resume(Voice voice) {
    // Only a paused voice resumes, so a finished one is not brought back to life.
    auto* data = Find(voice);
    if (data && data->state == VoiceState::Paused) data->state = VoiceState::Playing;
}

void NullAudioBackend::Stop(Voice voice) {
    if (auto* data = Find(voice)) {
        data->state = VoiceState::Stopped;
        data->time = 0.0;
    }
}

AudioBackend::VoiceState NullAudioBackend::State(Voice voice) const {
    const auto* data = Find(voice);
    return data ? data->state : VoiceState::Stopped;
}

float NullAudioBackend::Time(Voice voice) const {
    const auto* data = Find(voice);
    return data ? static_cast<float>(data->time) : 0.0f;
}

void NullAudioBackend::Seek(Voice voice, float offset) {
    auto* data = Find(voice);
    // A paused voice moves but stays paused; a stopped one ignores the seek.
    if (data && data->state != VoiceState::Stopped) MoveTo(*data, offset);
}

void NullAudioBackend::SetPitch(Voice voice, float pitch) {
    if (auto* data = Find(voice)) data->pitch = ClampPitch(pitch);
}

void NullAudioBackend::SetLooping(Voice voice, bool looping) {
    if (auto* data = Find(voice)) data->looping = looping;
}

void NullAudioBackend::Update(float deltaTime) {
    for (auto& [voice, data] : voices_) {
        if (data.state != VoiceState::Playing) continue;
        // The clip is not null here: a voice only stays Playing if MoveTo found a clip, and
        // SetClip stops the voice.
        const double length = data.clip->length();
        // Pitch scales speed: a 0.02 s frame at pitch 1.5 advances 0.03 s.
        data.time += static_cast<double>(deltaTime) * data.pitch;
        if (data.time < length) continue;
        if (data.looping) {
            // The overshoot is kept, even across several loops: with a 2 s clip, 2.15 becomes 0.15
            // and 5.3 becomes 1.3.
            data.time = std::fmod(data.time, length);
        } else {
            data.state = VoiceState::Stopped;
            data.time = 0.0;
        }
    }
}

NullAudioBackend::VoiceData* NullAudioBackend::Find(Voice voice) {
    const auto found = voices_.find(voice);
    return found != voices_.end() ? &found->second : nullptr;
}

const NullAudioBackend::VoiceData* NullAudioBackend::Find(Voice voice) const {
    const auto found = voices_.find(voice);
    return found != voices_.end() ? &found->second : nullptr;
}

void NullAudioBackend::MoveTo(VoiceData& data, float offset) {
    // Without a clip or a playable offset the voice ends at once, as if it had finished.
    const auto playable = data.clip ? PlayableOffset(*data.clip, offset, data.looping) : std::nullopt;
    if (playable) {
        data.time = *playable;
    } else {
        data.state = VoiceState::Stopped;
        data.time = 0.0;
    }
}

}  // namespace jorvel
