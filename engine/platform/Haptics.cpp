/*
 * Plays short rumble pulses through one SDL haptic device held by an Engine system. The static
 * calls find that system in the current Engine and do nothing, or return zero or false, when it is
 * missing. A pulse is recorded before it reaches the hardware, so simulated support yields the
 * same counts.
 */
#include "engine/platform/Haptics.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace jorvel {

namespace {

const bool registered = [] {
    Engine::RegisterSystemFactory([](Engine& engine) { engine.AddSystem(std::make_unique<Haptics>(engine)); });
    return true;
}();

Haptics* Current() { return Engine::Exists() ? Engine::Current().FindSystem<Haptics>() : nullptr; }

// A sharper event is a shorter, crisper pulse.
Uint32 PulseMilliseconds(float sharpness) { return static_cast<Uint32>(15.0f + 35.0f * (1.0f - sharpness)); }

}  // namespace

// Made only after the subsystem has started, so its destructor balances that start. The handle
// must be closed before the subsystem quits.
struct Haptics::Device {
    SDL_Haptic* handle = nullptr;
    ~Device() {
        if (handle) SDL_HapticClose(handle);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
};

Haptics::Haptics(Engine& engine) {
    if (engine.headless()) return;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    device_ = std::make_unique<Device>();
    // Stops at the first device that passes all the rumble checks; the others opened on the way
    // are closed again.
    for (int i = 0; i < SDL_NumHaptics() && !device_->handle; ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            device_->handle = haptic;
            Log::Info(std::string("Haptics: ") + SDL_HapticName(i));
        } else if (haptic) {
            SDL_HapticClose(haptic);
        }
    }
}

Haptics::~Haptics() = default;

bool Haptics::SupportsRichHaptics() {
    Haptics* haptics = Current();
    // The device can exist with a null handle, when SDL started but nothing could rumble, so both
    // are tested.
    return haptics && (haptics->simulatedSupport_ || (haptics->device_ && haptics->device_->handle));
}

void Haptics::PlayTransient(float intensity, float sharpness) {
    Haptics* haptics = Current();
    if (!haptics || !SupportsRichHaptics()) return;
    intensity = std::clamp(intensity, 0.0f, 1.0f);
    sharpness = std::clamp(sharpness, 0.0f, 1.0f);
    ++haptics->played_;
    haptics->lastIntensity_ = intensity;
    haptics->lastSharpness_ = sharpness;
    // The pulse lasts 15 ms at sharpness 1 and 50 ms at sharpness 0.
    if (haptics->device_ && haptics->device_->handle)
        SDL_HapticRumblePlay(haptics->device_->handle, intensity, PulseMilliseconds(sharpness));
}

void Haptics::SimulateSupport(bool supported) {
    if (Haptics* haptics = Current()) haptics->simulatedSupport_ = supported;
}

int Haptics::playedCount() {
    Haptics* haptics = Current();
    return haptics ? haptics->played_ : 0;
}

float Haptics::lastIntensity() {
    Haptics* haptics = Current();
    return haptics ? haptics->lastIntensity_ : 0.0f;
}

float Haptics::lastSharpness() {
    Haptics* haptics = Current();
    return haptics ? haptics->lastSharpness_ : 0.0f;
}

}  // namespace jorvel
