#pragma once

namespace jorvel {

// The fourteen parameters of a reverb filter: levels in millibels, times in seconds, references in
// Hz, diffusion and density in percent. A new one leaves the sound dry.
struct AmbientSettings {
    float DryLevel = 0.0f;
    float Room = -10000.0f;
    float RoomHF = -10000.0f;
    float RoomLF = 0.0f;
    float DecayTime = 1.0f;
    float DecayHFRatio = 1.0f;
    float ReflectionLevel = -2602.0f;
    float ReflectionDelay = 0.0f;
    float ReverbLevel = 200.0f;
    float ReverbDelay = 0.011f;
    float HFReference = 5000.0f;
    float LFReference = 250.0f;
    float Diffusion = 0.0f;
    float Density = 0.0f;
};

}  // namespace jorvel
