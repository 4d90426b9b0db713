#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceEffects.h"

namespace jorvel {

// Where sound goes. A voice plays one clip; sources own voices. Voice 0 is "no voice": every
// operation on it does nothing, so running out of voices only costs sound.
class AudioBackend {
public:
    using Voice = std::uint32_t;
    enum class VoiceState { Stopped, Playing, Paused };

    static constexpr float MaxPitch = 10.0f;

    virtual ~AudioBackend() = default;

    // True when nothing is heard (no device); playback is still tracked.
    virtual bool silent() const = 0;

    virtual Voice CreateVoice() = 0;
    virtual void DestroyVoice(Voice voice) = 0;

    // Stops the voice.
    virtual void SetClip(Voice voice, std::shared_ptr<const AudioClip> clip) = 0;
    // Plays from `offset` seconds, restarting if already playing. An offset at or past the end
    // wraps for a looping voice and finishes a one-time voice at once.
    virtual void Start(Voice voice, float offset) = 0;
    virtual void Pause(Voice voice) = 0;
    virtual void Resume(Voice voice) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual VoiceState State(Voice voice) const = 0;
    // Position in seconds while playing or paused; 0 when stopped.
    virtual float Time(Voice voice) const = 0;
    // Moves a playing or paused voice; same wrapping as `Start`.
    virtual void Seek(Voice voice, float offset) = 0;

    virtual void SetGain(Voice voice, float gain) = 0;
    // Playback rate; clamped to [0, MaxPitch].
    virtual void SetPitch(Voice voice, float pitch) = 0;
    virtual void SetLooping(Voice voice, bool looping) = 0;
    virtual void SetEffects(Voice voice, const VoiceEffects& effects) = 0;

    virtual void SetListenerGain(float gain) = 0;

    // Called once per frame with the unscaled frame time.
    virtual void Update(float deltaTime) = 0;

protected:
    static float ClampPitch(float pitch) { return pitch >= 0.0f ? (pitch < MaxPitch ? pitch : MaxPitch) : 0.0f; }
    // Where a voice asked to be at `offset` really is; none when a one-time voice is past its end.
    static std::optional<float> PlayableOffset(const AudioClip& clip, float offset, bool looping);
};

}  // namespace jorvel
