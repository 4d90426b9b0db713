/*
 * Sets up the engine's sound system, picks its backend and drives the attached sources once a
 * frame. EarlyUpdate moves the backend on and lets sources give up finished voices; Render later
 * brings the voices in line with their sources' settings. The source list holds plain pointers, so
 * a source has to be removed before it is destroyed.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace jorvel {

namespace {

const bool factoryRegistered = (Engine::RegisterSystemFactory([](Engine& engine) {
                                    engine.AddSystem(std::make_unique<Audio>(Audio::OpenBackend(engine.headless())));
                                }),
                                true);

}  // namespace

Audio::Audio(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

Audio::~Audio() = default;

std::unique_ptr<AudioBackend> Audio::OpenBackend(bool headless) {
    if (headless) return std::make_unique<NullAudioBackend>();
    if (auto device = OpenALBackend::Open()) {
        Log::Info("Audio device: " + device->deviceName());
        return device;
    }
    Log::Info("No audio device; running silent");
    return std::make_unique<NullAudioBackend>();
}

void Audio::ReplaceBackend(std::unique_ptr<AudioBackend> backend) {
    for (AudioSource* source : sources_) source->Stop();
    backend_ = std::move(backend);
    // The new backend knows nothing of a volume set earlier, so the stored one is handed over.
    backend_->SetListenerGain(volume_);
}

void Audio::SetVolume(float volume) {
    volume_ = volume;
    backend_->SetListenerGain(volume);
}

void Audio::EarlyUpdate() {
    // Unscaled time keeps sound at its own pace when game time is slowed. Updating first lets a
    // voice that ends in this step be released in the same frame.
    backend_->Update(Time::unscaledDeltaTime());
    for (AudioSource* source : sources_) source->ReleaseFinishedVoices();
}

// After LateUpdate, so the frame's last changes to volumes, pitches and filters are heard.
void Audio::Render() {
    for (AudioSource* source : sources_) source->SyncVoices();
}

void Audio::Add(AudioSource& source) { sources_.push_back(&source); }

void Audio::Remove(AudioSource& source) {
    // Unloading removes the newest sources first: search from the back.
    auto it = std::find(sources_.rbegin(), sources_.rend(), &source);
    // The base of a reverse iterator lies one past its element: with A, B, C and B found,
    // it.base() is C and next(it).base() is B.
    if (it != sources_.rend()) sources_.erase(std::next(it).base());
}

}  // namespace jorvel
