#pragma once

#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace jorvel {

// Plays nothing but keeps time as a device would, so game logic that waits for a sound to end
// or reads its position behaves the same without a device.
class NullAudioBackend final : public AudioBackend {
public:
    bool silent() const override { return true; }

    Voice CreateVoice() override;
    void DestroyVoice(Voice voice) override;
    void SetClip(Voice voice, std::shared_ptr<const AudioClip> clip) override;
    void Start(Voice voice, float offset) override;
    void Pause(Voice voice) override;
    void Resume(Voice voice) override;
    void Stop(Voice voice) override;
    VoiceState State(Voice voice) const override;
    float Time(Voice voice) const override;
    void Seek(Voice voice, float offset) override;
    void SetGain(Voice, float) override {}
    void SetPitch(Voice voice, float pitch) override;
    void SetLooping(Voice voice, bool looping) override;
    void SetEffects(Voice, const VoiceEffects&) override {}
    void SetListenerGain(float) override {}
    void Update(float deltaTime) override;

private:
    struct VoiceData {
        std::shared_ptr<const AudioClip> clip;
        VoiceState state = VoiceState::Stopped;
        double time = 0.0;
        float pitch = 1.0f;
        bool looping = false;
    };

    VoiceData* Find(Voice voice);
    const VoiceData* Find(Voice voice) const;
    void MoveTo(VoiceData& data, float offset);

    std::unordered_map<Voice, VoiceData> voices_;
    Voice nextVoice_ = 1;
};

}  // namespace jorvel
