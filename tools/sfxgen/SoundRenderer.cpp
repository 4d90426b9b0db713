/*
 * Renders a sound description to a single channel of float samples. MixLayer adds each layer into
 * one shared buffer, taking every frame through oscillator, stutter gate, filters, gain and
 * envelope, then crush. Render then treats the mix as a whole, in an order that matters: DC
 * removal and echo, then loop closing or edge fades, and normalisation last so that the peak holds
 * for the finished samples. Oscillators and filters are built per layer, so no signal state passes
 * between layers.
 */
#include "tools/sfxgen/SoundRenderer.h"

#include "tools/sfxgen/BiquadFilter.h"
#include "tools/sfxgen/FeedbackDelay.h"
#include "tools/sfxgen/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace jorvel {

namespace {

constexpr float kSampleRate = static_cast<float>(SoundRenderer::kSampleRate);
constexpr float kFadeIn = 0.0015f;
constexpr float kFadeOut = 0.008f;
constexpr float kStutterEdge = 0.002f;
constexpr float kLoopCrossfade = 0.25f;
constexpr float kDcCutoff = 15.0f;

std::size_t Frames(float seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

std::size_t LoopCrossfadeFrames(const SoundDescription& sound) {
    // A 2 s sound gets 0.25 s of overhang and a 0.4 s one gets 0.1 s, so the overhang stays well
    // inside the loop.
    return Frames(std::min(kLoopCrossfade, sound.duration / 4.0f));
}

// Open for the first `duty` of each cycle, with short ramps so the gate itself does not click.
float StutterGate(const StutterDescription& stutter, float seconds) {
    // Full duty has no closed part, so the edge ramps are skipped too; they would otherwise dip
    // the level at each cycle boundary.
    if (stutter.duty >= 1.0f) {
        return 1.0f;
    }
    float period = 1.0f / stutter.rate;
    float intoCycle = std::fmod(seconds, period);
    float open = stutter.duty * period;
    if (intoCycle >= open) {
        return 0.0f;
    }
    return std::clamp(std::min(intoCycle, open - intoCycle) / kStutterEdge, 0.0f, 1.0f);
}

float Quantise(float sample, int bits) {
    // With 4 bits there are 8 steps per unit, so 0.3 becomes round(2.4) / 8 = 0.25.
    float levels = std::exp2(static_cast<float>(bits - 1));
    return std::round(sample * levels) / levels;
}

void BlockDc(std::vector<float>& samples) {
    float pole = 1.0f - 2.0f * std::numbers::pi_v<float> * kDcCutoff / kSampleRate;
    float previousInput = 0.0f;
    float previousOutput = 0.0f;
    for (float& sample : samples) {
        // A constant input cancels in the difference, and what is left of it decays because the
        // pole lies just below 1.
        float output = sample - previousInput + pole * previousOutput;
        previousInput = sample;
        previousOutput = output;
        sample = output;
    }
}

// Blends the rendered overhang into the start with equal power, so the last sample runs straight on into
// the first.
void CloseLoop(std::vector<float>& samples, std::size_t frames) {
    std::size_t overhang = samples.size() - frames;
    for (std::size_t i = 0; i < overhang; ++i) {
        float angle = 0.5f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(overhang);
        // At i = 0 the weights are 0 and 1, so the first sample becomes samples[frames], the one
        // rendered right after the last kept sample.
        samples[i] = samples[i] * std::sin(angle) + samples[frames + i] * std::cos(angle);
    }
    samples.resize(frames);
}

void FadeEdges(std::vector<float>& samples) {
    // Each fade is capped at half the buffer so that the two cannot overlap in a very short sound;
    // an empty buffer skips both loops.
    std::size_t fadeIn = std::min(Frames(kFadeIn), samples.size() / 2);
    std::size_t fadeOut = std::min(Frames(kFadeOut), samples.size() / 2);
    for (std::size_t i = 0; i < fadeIn; ++i) {
        samples[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    }
}

void Normalise(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    if (loudest > 0.0f) {
        float scale = peak / loudest;
        for (float& sample : samples) {
            sample = std::clamp(sample * scale, -1.0f, 1.0f);
        }
    }
}

}  // namespace

std::size_t SoundRenderer::FrameCount(const SoundDescription& sound) { return Frames(sound.duration); }

std::vector<float> SoundRenderer::Render(const SoundDescription& sound) {
    std::size_t frames = FrameCount(sound);
    std::vector<float> mix(frames + (sound.loop ? LoopCrossfadeFrames(sound) : 0), 0.0f);
    for (const LayerDescription& layer : sound.layers) {
        MixLayer(layer, sound.loop, mix);
    }
    BlockDc(mix);
    if (sound.echo) {
        FeedbackDelay echo(*sound.echo, kSampleRate);
        for (float& sample : mix) {
            sample = echo.Process(sample);
        }
    }
    // Edge fades would leave a gap at the loop point, so a loop is closed instead.
    if (sound.loop) {
        CloseLoop(mix, frames);
    } else {
        FadeEdges(mix);
    }
    Normalise(mix, sound.peak);
    return mix;
}

void SoundRenderer::MixLayer(const LayerDescription& layer, bool loop, std::vector<float>& mix) {
    Oscillator oscillator(layer.waveform, kSampleRate, layer.seed);
    Oscillator modulator(Waveform::Sine, kSampleRate, layer.seed);
    std::vector<BiquadFilter> filters;
    for (const FilterDescription& filter : layer.filters) {
        filters.emplace_back(filter.kind, kSampleRate, filter.q);
    }
    // The clamp keeps the subtractions below from wrapping around when rounding puts the start at
    // the end.
    std::size_t first = std::min(Frames(layer.start), mix.size());
    // A looping layer runs through the overhang that closes the loop.
    std::size_t count = loop ? mix.size() - first : std::min(Frames(layer.length), mix.size() - first);
    float held = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        float seconds = static_cast<float>(i) / kSampleRate;
        float frequency = layer.frequency.At(seconds);
        float phaseOffset = 0.0f;
        if (layer.modulation) {
            float index = layer.modulation->index.At(seconds);
            // The index is in radians but the oscillator takes its offset in cycles, hence the
            // division: an index of 3.14 bends the phase by up to half a cycle.
            phaseOffset = index * modulator.Next(frequency * layer.modulation->ratio) / (2.0f * std::numbers::pi_v<float>);
        }
        float sample = oscillator.Next(frequency, phaseOffset);
        // Gating ahead of the filters lets them round off the gate's edges.
        if (layer.stutter) {
            sample *= StutterGate(*layer.stutter, seconds);
        }
        for (std::size_t f = 0; f < filters.size(); ++f) {
            sample = filters[f].Process(sample, layer.filters[f].cutoff.At(seconds));
        }
        sample *= layer.gain * (loop ? 1.0f : layer.envelope.LevelAt(seconds, layer.length));
        if (layer.crush) {
            // With a hold of 3, frames 0, 1 and 2 all output the value taken at frame 0.
            if (i % static_cast<std::size_t>(layer.crush->hold) == 0) {
                held = Quantise(sample, layer.crush->bits);
            }
            sample = held;
        }
        mix[first + i] += sample;
    }
}

}  // namespace jorvel
