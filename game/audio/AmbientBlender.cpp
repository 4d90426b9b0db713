/*
 * Holds two reverb presets and the linear blend that writes a mix of two parameter sets onto a
 * filter.
 */
#include "game/audio/AmbientBlender.h"

#include "engine/audio/AudioReverbFilter.h"

namespace jorvel {

// Room is not set here and keeps its default of -10000 millibels, which is -100 dB.
const AmbientSettings AmbientBlender::NoReverbSettings = [] {
    AmbientSettings settings;
    settings.ReflectionLevel = -10000.0f;
    settings.ReverbLevel = 0.0f;
    settings.ReverbDelay = 0.0f;
    return settings;
}();

// Fields left out keep their defaults, as in NoReverbSettings, so a blend between the two leaves
// the dry level, roomLF, reflection delay and both reference frequencies as they are.
const AmbientSettings AmbientBlender::Psychotic = [] {
    AmbientSettings settings;
    settings.Room = -1000.0f;
    settings.RoomHF = -151.0f;
    settings.DecayTime = 7.56f;
    settings.DecayHFRatio = 0.91f;
    settings.ReflectionLevel = -626.0f;
    settings.ReverbLevel = 774.0f;
    settings.ReverbDelay = 0.03f;
    settings.Diffusion = 100.0f;
    settings.Density = 100.0f;
    return settings;
}();

void AmbientBlender::ApplyAmbientSettingsToFilter(AudioReverbFilter& filter, const AmbientSettings& a,
                                                  const AmbientSettings& b, float factor) {
    // Exact at both ends. From Room -10000 to -1000, a factor of 0.25 gives -7500 - 250 = -7750; a
    // factor of 1.2 overshoots to 2000 - 1200 = 800.
    const auto blend = [factor](float from, float to) { return (1.0f - factor) * from + factor * to; };
    filter.dryLevel = blend(a.DryLevel, b.DryLevel);
    filter.room = blend(a.Room, b.Room);
    filter.roomHF = blend(a.RoomHF, b.RoomHF);
    filter.roomLF = blend(a.RoomLF, b.RoomLF);
    filter.decayTime = blend(a.DecayTime, b.DecayTime);
    filter.decayHFRatio = blend(a.DecayHFRatio, b.DecayHFRatio);
    filter.reflectionLevel = blend(a.ReflectionLevel, b.ReflectionLevel);
    filter.reflectionDelay = blend(a.ReflectionDelay, b.ReflectionDelay);
    filter.reverbLevel = blend(a.ReverbLevel, b.ReverbLevel);
    filter.reverbDelay = blend(a.ReverbDelay, b.ReverbDelay);
    filter.hfReference = blend(a.HFReference, b.HFReference);
    filter.lfReference = blend(a.LFReference, b.LFReference);
    filter.diffusion = blend(a.Diffusion, b.Diffusion);
    filter.density = blend(a.Density, b.Density);
}

}  // namespace jorvel
