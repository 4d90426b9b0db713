/*
 * Tests the synthesis chain by measuring its output instead of comparing it with stored waveforms.
 * Some renderer tests run over each sound in the file named by JORVEL_SOUND_DESCRIPTION, others
 * over small inline descriptions. The oscillator, filter and envelope are also driven directly, at
 * the renderer's sample rate. Peak and Rms reduce runs of samples to single numbers that can be
 * held against a tolerance.
 */
#include "tools/sfxgen/BiquadFilter.h"
#include "tools/sfxgen/Envelope.h"
#include "tools/sfxgen/Oscillator.h"
#include "tools/sfxgen/SoundDescriptionParser.h"
#include "tools/sfxgen/SoundRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace jorvel {
namespace {

constexpr float kRate = SoundRenderer::kSampleRate;

// Gives 0 when no samples lie at or after the starting index.
float Peak(const std::vector<float>& samples, std::size_t from = 0) {
    float peak = 0.0f;
    for (std::size_t i = from; i < samples.size(); ++i) {
        peak = std::max(peak, std::abs(samples[i]));
    }
    return peak;
}

// The range must lie inside samples, and count must not be 0 because the sum is divided by it.
float Rms(const std::vector<float>& samples, std::size_t from, std::size_t count) {
    // A double total keeps the small squares that a float would round away over tens of thousands
    // of samples.
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i) {
        sum += double{samples[i]} * samples[i];
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
}

TEST(SoundRenderer, EveryDescribedSoundIsCleanAudio) {
    for (const SoundDescription& sound : SoundDescriptionParser::ParseFile(JORVEL_SOUND_DESCRIPTION)) {
        SCOPED_TRACE(sound.name);
        std::vector<float> samples = SoundRenderer::Render(sound);
        // The duration is rounded to the nearest frame, so 0.1 s gives 4410 samples.
        ASSERT_EQ(samples.size(), static_cast<std::size_t>(std::lround(sound.duration * kRate)));
        // This has to come before the peak check: std::max(peak, NaN) returns peak, so Peak would
        // let a NaN through unseen.
        ASSERT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return std::isfinite(s); }));
        EXPECT_NEAR(Peak(samples), sound.peak, 1e-4f);
        double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
        // The limit is 1% of the sound's peak, for example 0.008 at a peak of 0.8.
        EXPECT_LT(std::abs(mean), 0.01 * sound.peak) << "DC offset";
        if (!sound.loop) {
            // Played as one-shots, a sound must start and stop at rest or it clicks.
            EXPECT_LT(std::abs(samples.front()), 1e-3f);
            EXPECT_LT(std::abs(samples.back()), 1e-3f);
        }
    }
}

TEST(SoundRenderer, LoopEndsJoinWithoutAStepOrADip) {
    for (const SoundDescription& sound : SoundDescriptionParser::ParseFile(JORVEL_SOUND_DESCRIPTION)) {
        if (!sound.loop) {
            continue;
        }
        SCOPED_TRACE(sound.name);
        std::vector<float> samples = SoundRenderer::Render(sound);
        std::vector<float> steps(samples.size() - 1);
        for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
            steps[i] = samples[i + 1] - samples[i];
        }
        // In a loop the last sample is followed by the first, so this is the step across the join.
        // It is held against the RMS of the steps inside the sound, which makes the limit fit both
        // dull and bright sounds.
        float seam = std::abs(samples.front() - samples.back());
        EXPECT_LT(seam, 4.0f * Rms(steps, 0, steps.size()));
        std::size_t window = static_cast<std::size_t>(0.02f * kRate);
        float head = Rms(samples, 0, window);
        float tail = Rms(samples, samples.size() - window, window);
        // The bounds are roughly each other's inverse, so a dip is caught on either side of the
        // join.
        EXPECT_GT(head / tail, 0.6f);
        EXPECT_LT(head / tail, 1.6f);
    }
}

// Samples are compared with no tolerance, so noise must depend on the seed alone and not on a
// clock or on state kept between renders.
TEST(SoundRenderer, RendersTheSameSamplesEveryTime) {
    auto sounds = SoundDescriptionParser::Parse(R"({"sounds": {"a": {"duration": 0.2, "layers": [
        {"wave": "noise", "seed": 5}, {"wave": "saw", "frequency": 300, "crush": {"bits": 4, "hold": 3}}]}}})");
    EXPECT_EQ(SoundRenderer::Render(sounds[0]), SoundRenderer::Render(sounds[0]));
    SoundDescription reseeded = sounds[0];
    reseeded.layers[0].seed = 6;
    EXPECT_NE(SoundRenderer::Render(reseeded), SoundRenderer::Render(sounds[0]));
}

TEST(SoundRenderer, LaterLayersStartOnTime) {
    auto sounds = SoundDescriptionParser::Parse(R"({"sounds": {"a": {"duration": 0.3, "layers": [
        {"wave": "sine", "frequency": 200, "start": 0.1}]}}})");
    std::vector<float> samples = SoundRenderer::Render(sounds[0]);
    std::vector<float> before(samples.begin(), samples.begin() + static_cast<long>(0.1f * kRate));
    // Exactly zero, as no layer has been mixed in during the first 0.1 s, or 4410 frames.
    EXPECT_EQ(Peak(before), 0.0f);
    EXPECT_GT(Peak(samples, before.size()), 0.5f);
}

TEST(Oscillator, PlaysTheAskedFrequency) {
    // Noise is left out because it has no pitch to count.
    for (Waveform waveform : {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Saw}) {
        SCOPED_TRACE(static_cast<int>(waveform));
        Oscillator oscillator(waveform, kRate, 1);
        int cycles = 0;
        float previous = oscillator.Next(441.0f);
        // One second of samples makes the number of crossings equal the frequency in hertz. The
        // tolerance of 1 covers a cycle cut at either end.
        for (int i = 1; i < static_cast<int>(kRate); ++i) {
            float sample = oscillator.Next(441.0f);
            // The saw only rises slowly through zero; its fall is the fast edge, so count falling edges for it.
            bool crossed = waveform == Waveform::Saw ? (previous > 0.0f && sample <= 0.0f) : (previous < 0.0f && sample >= 0.0f);
            cycles += crossed ? 1 : 0;
            previous = sample;
        }
        EXPECT_NEAR(cycles, 441, 1);
    }
}

// The gain bounds apply to the output's peak, which equals the gain for a sine of amplitude 1.
struct FilterCase {
    FilterDescription::Kind kind;
    float cutoff;
    float tone;
    float lowestGain;
    float highestGain;
};

TEST(BiquadFilter, PassesAndStopsTheRightBand) {
    const FilterCase cases[] = {
        {FilterDescription::Kind::LowPass, 500.0f, 100.0f, 0.95f, 1.05f},
        {FilterDescription::Kind::LowPass, 500.0f, 5000.0f, 0.0f, 0.02f},
        {FilterDescription::Kind::HighPass, 2000.0f, 100.0f, 0.0f, 0.01f},
        {FilterDescription::Kind::HighPass, 2000.0f, 10000.0f, 0.95f, 1.05f},
        {FilterDescription::Kind::BandPass, 1000.0f, 1000.0f, 0.95f, 1.05f},
        {FilterDescription::Kind::BandPass, 1000.0f, 8000.0f, 0.0f, 0.2f},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " at " << c.cutoff << " Hz, tone " << c.tone);
        // A new filter and oscillator for each case keep the state of one from leaking into the
        // next.
        BiquadFilter filter(c.kind, kRate, 0.7071f);
        Oscillator tone(Waveform::Sine, kRate, 1);
        std::vector<float> output;
        for (int i = 0; i < static_cast<int>(kRate / 2); ++i) {
            output.push_back(filter.Process(tone.Next(c.tone), c.cutoff));
        }
        // Judge the settled half only.
        float gain = Peak(output, output.size() / 2);
        EXPECT_GE(gain, c.lowestGain);
        EXPECT_LE(gain, c.highestGain);
    }
}

TEST(Envelope, StrikesDecaysAndEndsAtRest) {
    Envelope hit{0.01f, 0.2f, 0.0f, 0.02f};
    EXPECT_FLOAT_EQ(hit.LevelAt(0.0f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(hit.LevelAt(0.01f, 0.5f), 1.0f);
    // The decay starts when the attack ends, so it is over at 0.01 + 0.2 = 0.21 s, by when the
    // level has fallen to a thousandth.
    EXPECT_NEAR(hit.LevelAt(0.21f, 0.5f), 0.001f, 1e-4f);
    // One sample before the end, the last level that a 0.5 s layer plays.
    EXPECT_NEAR(hit.LevelAt(0.5f - 1.0f / kRate, 0.5f), 0.0f, 1e-6f);
    Envelope pad{0.1f, 0.0f, 1.0f, 0.2f};
    EXPECT_FLOAT_EQ(pad.LevelAt(0.25f, 1.0f), 1.0f);
    // The 0.2 s release occupies the end of the 1 s length, from 0.8 to 1.0, so 0.9 is halfway
    // down.
    EXPECT_NEAR(pad.LevelAt(0.9f, 1.0f), 0.5f, 1e-5f);
}

}  // namespace
}  // namespace jorvel
