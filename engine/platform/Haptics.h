#pragma once

#include <memory>

#include "engine/core/EngineSystem.h"

namespace jorvel {

class Engine;

// Short haptic events. A windowed run uses the first SDL haptic device that can rumble; a headless
// run has none, unless a test simulates one, and then counts what would have been played.
class Haptics : public EngineSystem {
public:
    explicit Haptics(Engine& engine);
    ~Haptics() override;

    static bool SupportsRichHaptics();
    // One transient event; intensity and sharpness in 0..1. Nothing without support.
    static void PlayTransient(float intensity, float sharpness);

    static void SimulateSupport(bool supported);
    static int playedCount();
    static float lastIntensity();
    static float lastSharpness();

private:
    struct Device;
    std::unique_ptr<Device> device_;
    bool simulatedSupport_ = false;
    int played_ = 0;
    float lastIntensity_ = 0.0f;
    float lastSharpness_ = 0.0f;
};

}  // namespace jorvel
