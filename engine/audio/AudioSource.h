#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceEffects.h"
#include "engine/core/Component.h"

namespace jorvel {

class Audio;
class AudioBackend;

// Plays a clip, and any number of one-shots over it, through the filters on the same object
// (AudioLowPassFilter, AudioChorusFilter, AudioReverbFilter). Sounds are heard unpositioned.
class AudioSource final : public Component {
    JORVEL_COMPONENT(AudioSource)

    AudioSource();
    ~AudioSource() override;

    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    // Kept for authoring; every sound is heard as 2D.
    float spatialBlend = 0.0f;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Stops the current clip; one-shots play on.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // From the position set by SetTime, else from the start; a paused clip resumes.
    void Play();
    // Pauses the clip and the one-shots.
    void Pause();
    void UnPause();
    // Stops the clip and the one-shots.
    void Stop();
    // Plays `clip` once alongside whatever plays, at this source's settings and volume × scale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

    // The clip is playing (not paused, not finished); one-shots do not count.
    bool isPlaying() const;
    // The clip was paused and waits to go on.
    bool isPaused() const;
    // Position of the clip in seconds: where it plays or is paused, where the next Play starts,
    // or 0 once it has finished.
    float time() const;
    void SetTime(float seconds);

    void Visit(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Audio;
    using Voice = std::uint32_t;

    struct OneShot {
        Voice voice;
        float volumeScale;
    };
    struct VoiceSettings {
        float gain = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        VoiceEffects effects;
        bool operator==(const VoiceSettings&) const = default;
    };

    AudioBackend& backend() const;
    bool CanPlay(const char* what) const;
    VoiceSettings CurrentSettings() const;
    Voice CreateVoice(const std::shared_ptr<AudioClip>& clip, float volumeScale, bool looping, const VoiceSettings& settings);
    void Apply(Voice voice, float volumeScale, bool looping, const VoiceSettings& settings);
    void ReleaseMainVoice();
    // Called by Audio once a frame.
    void ReleaseFinishedVoices();
    void SyncVoices();

    Audio* audio_ = nullptr;
    std::shared_ptr<AudioClip> clip_;
    // Voices exist only while something is heard, so silent sources hold no device resources.
    Voice voice_ = 0;
    std::vector<OneShot> oneShots_;
    std::optional<float> pendingStart_;
    long long lastSeekFrame_ = -1;
    VoiceSettings applied_;
};

}  // namespace jorvel
