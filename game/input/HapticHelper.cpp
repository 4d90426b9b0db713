/*
 * Plays a transient haptic where rich haptics are supported and otherwise does nothing.
 */
#include "game/input/HapticHelper.h"

#include "engine/platform/Haptics.h"

namespace jorvel {

void HapticHelper::TryPlayHaptic(float intensity, float sharpness) {
    if (Haptics::SupportsRichHaptics()) Haptics::PlayTransient(intensity, sharpness);
}

}  // namespace jorvel
