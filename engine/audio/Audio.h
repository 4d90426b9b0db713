#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace jorvel {

class AudioBackend;
class AudioSource;

// The engine's sound: owns the backend, advances it once a frame and keeps every source's
// voices in step with its settings and filters. Headless engines, and engines on a machine
// without an audio device, run silent but keep time.
class Audio final : public EngineSystem {
public:
    explicit Audio(std::unique_ptr<AudioBackend> backend);
    ~Audio() override;

    // OpenAL on the default device, or the null backend when headless or when no device opens.
    static std::unique_ptr<AudioBackend> OpenBackend(bool headless);

    AudioBackend& backend() { return *backend_; }
    // Stops every source first, as voices belong to the backend that made them.
    void ReplaceBackend(std::unique_ptr<AudioBackend> backend);
    // Scales everything that is heard.
    float volume() const { return volume_; }
    void SetVolume(float volume);

    void EarlyUpdate() override;
    void Render() override;

private:
    friend class AudioSource;
    void Add(AudioSource& source);
    void Remove(AudioSource& source);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    float volume_ = 1.0f;
};

}  // namespace jorvel
