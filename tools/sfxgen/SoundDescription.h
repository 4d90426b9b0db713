#pragma once

#include "tools/sfxgen/Envelope.h"
#include "tools/sfxgen/Ramp.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace jorvel {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

struct FilterDescription {
    enum class Kind { LowPass, HighPass, BandPass };

    Kind kind = Kind::LowPass;
    Ramp cutoff;
    float q = 0.7071f;
};

// Phase modulation by a sine at a fixed ratio of the carrier: non-integer ratios give bells and glass.
struct ModulationDescription {
    float ratio = 1.0f;
    Ramp index;
};

// Coarse quantisation and sample-and-hold, for digital crunch.
struct CrushDescription {
    int bits = 16;
    int hold = 1;
};

// Gates the layer on and off at a rate; duty is the open part of each cycle.
struct StutterDescription {
    float rate = 10.0f;
    float duty = 0.5f;
};

struct LayerDescription {
    Waveform waveform = Waveform::Sine;
    Ramp frequency = Ramp::Constant(440.0f);
    float gain = 1.0f;
    float start = 0.0f;
    float length = 0.0f;
    std::uint32_t seed = 1;
    Envelope envelope;
    std::vector<FilterDescription> filters;
    std::optional<ModulationDescription> modulation;
    std::optional<CrushDescription> crush;
    std::optional<StutterDescription> stutter;
};

struct EchoDescription {
    float time = 0.1f;
    float feedback = 0.3f;
    float mix = 0.3f;
    float tone = 4000.0f;  // low-pass cut-off inside the feedback path, so repeats soften
};

struct SoundDescription {
    std::string name;
    float duration = 0.0f;
    float peak = 0.8f;
    bool loop = false;
    std::vector<LayerDescription> layers;
    std::optional<EchoDescription> echo;
};

}  // namespace jorvel
