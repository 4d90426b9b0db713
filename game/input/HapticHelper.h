#pragma once

namespace jorvel {

// A short haptic tick where the device can play one.
struct HapticHelper {
    static void TryPlayHaptic(float intensity, float sharpness);
};

}  // namespace jorvel
