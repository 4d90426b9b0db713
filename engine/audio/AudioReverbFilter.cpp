/*
 * Registers the reverb component and passes its fourteen inherited ReverbSettings fields to a
 * visitor under fixed names. While the filter is enabled, AudioSource copies the same fields into
 * its voices' effects.
 */
#include "engine/audio/AudioReverbFilter.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(AudioReverbFilter)

void AudioReverbFilter::Visit(FieldVisitor& visitor) {
    visitor.Field("dryLevel", dryLevel);
    visitor.Field("room", room);
    visitor.Field("roomHF", roomHF);
    visitor.Field("roomLF", roomLF);
    visitor.Field("decayTime", decayTime);
    visitor.Field("decayHFRatio", decayHFRatio);
    visitor.Field("reflectionLevel", reflectionLevel);
    visitor.Field("reflectionDelay", reflectionDelay);
    visitor.Field("reverbLevel", reverbLevel);
    visitor.Field("reverbDelay", reverbDelay);
    visitor.Field("hfReference", hfReference);
    visitor.Field("lfReference", lfReference);
    // Diffusion and density are percentages here; EfxConversion::Reverb divides both by 100.
    visitor.Field("diffusion", diffusion);
    visitor.Field("density", density);
}

}  // namespace jorvel
