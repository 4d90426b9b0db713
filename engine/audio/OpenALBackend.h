#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/OpenALStream.h"

namespace jorvel {

// Sound through OpenAL Soft. Decoded clips play from one buffer each, shared by every voice;
// streamed clips through a queue per voice, topped up every frame (and while a loopback device
// renders). Filters map onto EFX: the low-pass and the reverb's dry level onto
// the direct path, reverb and chorus onto per-voice auxiliary effect slots.
class OpenALBackend final : public AudioBackend {
public:
    // The default output device; none when there is no device to open.
    static std::unique_ptr<OpenALBackend> Open();
    // Mixes into memory on demand instead of a device, at 32-bit float stereo.
    static std::unique_ptr<OpenALBackend> OpenLoopback(int frequency);

    ~OpenALBackend() override;
    OpenALBackend(const OpenALBackend&) = delete;
    OpenALBackend& operator=(const OpenALBackend&) = delete;

    const std::string& deviceName() const { return deviceName_; }
    bool hasEffects() const { return auxiliarySends_ > 0; }
    // Loopback devices only: mixes the next `frames` frames, interleaved left and right.
    std::vector<float> Render(int frames);

    bool silent() const override { return false; }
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
    void SetGain(Voice voice, float gain) override;
    void SetPitch(Voice voice, float pitch) override;
    void SetLooping(Voice voice, bool looping) override;
    void SetEffects(Voice voice, const VoiceEffects& effects) override;
    void SetListenerGain(float gain) override;
    void Update(float deltaTime) override;

private:
    struct Device;
    struct EffectSlot {
        unsigned slot = 0;
        unsigned effect = 0;
    };
    struct VoiceData {
        unsigned source = 0;
        std::shared_ptr<const AudioClip> clip;
        std::unique_ptr<OpenALStream> stream;
        // Started and not stopped since, so a stream that ran dry is restarted.
        bool streamStarted = false;
        bool looping = false;
        VoiceEffects effects;
        unsigned directFilter = 0;
        unsigned sendFilter = 0;
        EffectSlot reverb;
        EffectSlot chorus;
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned id = 0;
    };

    OpenALBackend(std::unique_ptr<Device> device, bool loopback);
    void MakeCurrent() const;
    VoiceData* Find(Voice voice);
    const VoiceData* Find(Voice voice) const;
    unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
    void ReleaseUnusedBuffers();
    void RefillStreams();
    void StartStream(VoiceData& data, float offset);
    void ApplyFilters(VoiceData& data);
    void ApplyReverb(VoiceData& data);
    void ApplyChorus(VoiceData& data);
    void ConnectSend(const VoiceData& data, int send, const EffectSlot& slot, bool connected);
    bool EnsureSlot(EffectSlot& slot, int effectType);
    void ReleaseVoice(VoiceData& data);

    std::unique_ptr<Device> device_;
    bool loopback_;
    std::string deviceName_;
    int auxiliarySends_ = 0;
    bool lostReported_ = false;
    bool slotShortageReported_ = false;
    bool voiceShortageReported_ = false;
    std::unordered_map<Voice, VoiceData> voices_;
    std::unordered_map<const AudioClip*, Buffer> buffers_;
    Voice nextVoice_ = 1;
};

}  // namespace jorvel
