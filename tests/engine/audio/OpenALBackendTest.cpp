/*
 * Runs the OpenAL backend on a loopback device, where Render produces the mixed samples that a
 * sound card would otherwise play. The usual path is to set a clip and effects on the voice, start
 * it, render some frames, then read the voice's state or measure the loudness of the result. Time
 * passes only as frames are rendered, so results don't depend on the wall clock. Loudness is
 * mostly compared as a ratio to a dry run of the same clip, which cancels the clip's own level.
 */
#include "engine/audio/OpenALBackend.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/audio/TestClips.h"

namespace jorvel {
namespace {

using State = AudioBackend::VoiceState;
constexpr int Rate = 48000;

// Root mean square over both channels together. The sum is kept in double because several hundred
// thousand small squares would lose precision in a float; an empty buffer counts as silence.
float Rms(const std::vector<float>& stereo) {
    double sum = 0.0;
    for (float s : stereo) sum += static_cast<double>(s) * s;
    return stereo.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(stereo.size())));
}

// Converts seconds to sample frames for Render, dropping any fraction: 0.05 s is 2400 frames.
int Frames(float seconds) { return static_cast<int>(seconds * Rate); }

// A strong reverb with a decay of several seconds, so that its tail is easy to tell from silence.
// Fields not set here keep their defaults.
ReverbSettings LongReverb() {
    ReverbSettings s;
    s.room = -1000;
    s.roomHF = -151;
    s.decayTime = 7.56f;
    s.decayHFRatio = 0.91f;
    s.reflectionLevel = -626;
    s.reverbLevel = 774;
    s.reverbDelay = 0.03f;
    s.diffusion = 100;
    s.density = 100;
    return s;
}

VoiceEffects LowPass(float cutoff, bool enabled = true) {
    VoiceEffects effects;
    effects.lowPassEnabled = enabled;
    effects.lowPassCutoff = cutoff;
    return effects;
}

VoiceEffects Reverb(const ReverbSettings& settings) {
    VoiceEffects effects;
    effects.reverbEnabled = true;
    effects.reverb = settings;
    return effects;
}

VoiceEffects Chorus(float depth) {
    VoiceEffects effects;
    effects.chorusEnabled = true;
    effects.chorusDepth = depth;
    return effects;
}

// Mixes into memory, so the real backend is checked without a sound card.
class OpenALBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend = OpenALBackend::OpenLoopback(Rate);
        // A skip in SetUp also keeps the test body from running, so the tests can use the backend
        // without checking it for null.
        if (!backend) GTEST_SKIP() << "OpenAL Soft loopback device unavailable";
        voice = backend->CreateVoice();
        ASSERT_NE(voice, 0u);
    }

    // Loudness of `clip` over `seconds` once the effects are applied.
    float Loudness(std::shared_ptr<const AudioClip> clip, const VoiceEffects& effects, float seconds) {
        // Only the clip and effects are replaced here. Gain and looping set earlier on the voice
        // stay in force, and the gain test relies on that.
        backend->SetClip(voice, std::move(clip));
        backend->SetEffects(voice, effects);
        backend->Start(voice, 0.0f);
        backend->Render(Frames(0.05f));  // let the filters settle
        return Rms(backend->Render(Frames(seconds)));
    }

    std::unique_ptr<OpenALBackend> backend;
    AudioBackend::Voice voice = 0;
};

TEST_F(OpenALBackendTest, PlaysFromTheOffsetAndStopsAtTheEnd) {
    backend->SetClip(voice, test::SineClip(1.0f, 440.0f, Rate));
    backend->Start(voice, 0.5f);
    backend->Render(Frames(0.1f));
    EXPECT_EQ(backend->State(voice), State::Playing);
    // The tolerance allows for the mixer advancing in blocks rather than stopping at the exact
    // sample.
    EXPECT_NEAR(backend->Time(voice), 0.6f, 0.02f);

    backend->Pause(voice);
    const auto paused = backend->Render(Frames(0.2f));
    EXPECT_NEAR(backend->Time(voice), 0.6f, 0.02f);
    EXPECT_LT(Rms(paused), 1e-4f);

    backend->Resume(voice);
    // Only 0.1 s of the clip is left after this seek, so rendering 0.2 s must run past the end.
    backend->Seek(voice, 0.9f);
    backend->Render(Frames(0.2f));
    EXPECT_EQ(backend->State(voice), State::Stopped);
    EXPECT_FLOAT_EQ(backend->Time(voice), 0.0f);
}

TEST_F(OpenALBackendTest, LoopingVoiceWrapsAndPitchSpeedsItUp) {
    backend->SetClip(voice, test::SineClip(0.5f, 440.0f, Rate));
    backend->SetLooping(voice, true);
    backend->SetPitch(voice, 2.0f);
    backend->Start(voice, 0.0f);
    backend->Render(Frames(0.3f));
    EXPECT_EQ(backend->State(voice), State::Playing);
    // 0.3 s at double pitch covers 0.6 s of a 0.5 s clip, which wraps to 0.1.
    EXPECT_NEAR(backend->Time(voice), 0.1f, 0.02f);
}

TEST_F(OpenALBackendTest, LowPassMufflesHighNotesAndIsOpenAtTheTop) {
    const auto high = test::SineClip(1.0f, 8000.0f, Rate);
    const float dry = Loudness(high, {}, 0.2f);
    // Guards the divisions below: a silent dry run would make the ratios meaningless.
    ASSERT_GT(dry, 0.05f);

    EXPECT_NEAR(Loudness(high, LowPass(22000.0f), 0.2f) / dry, 1.0f, 0.02f);
    EXPECT_LT(Loudness(high, LowPass(1000.0f), 0.2f) / dry, 0.4f);
    // The same low cutoff with the filter switched off must leave the tone untouched, so the flag
    // decides and not the cutoff.
    EXPECT_NEAR(Loudness(high, LowPass(1000.0f, false), 0.2f) / dry, 1.0f, 0.02f);
}

TEST_F(OpenALBackendTest, ReverbLeavesATailOnlyWhenTheRoomIsHeard) {
    const auto burst = test::SineClip(0.1f, 1000.0f, Rate);
    const VoiceEffects reverb = Reverb(LongReverb());
    const VoiceEffects dead = Reverb(ReverbSettings{});

    backend->SetClip(voice, burst);
    backend->SetEffects(voice, reverb);
    backend->Start(voice, 0.0f);
    // The burst lasts 0.1 s, so this render takes it all in and whatever is measured afterwards is
    // reverb alone.
    backend->Render(Frames(0.2f));
    const float tail = Rms(backend->Render(Frames(0.5f)));

    // The voice is reused, so the first reverb has to fade before the second measurement. Eight
    // seconds exceed its 7.56 s decay time.
    backend->SetEffects(voice, dead);
    backend->Render(Frames(8.0f));  // let the long tail die out
    backend->Start(voice, 0.0f);
    backend->Render(Frames(0.2f));
    const float deadTail = Rms(backend->Render(Frames(0.5f)));

    EXPECT_GT(tail, 0.005f);
    EXPECT_LT(deadTail, tail * 0.01f);
}

TEST_F(OpenALBackendTest, ReverbDryLevelAndChorusShapeTheSound) {
    const auto tone = test::SineClip(1.0f, 440.0f, Rate);
    const float dry = Loudness(tone, {}, 0.2f);

    ReverbSettings quietDry;
    quietDry.dryLevel = -2000;
    // A dry level of -2000 millibels is a gain of 0.1. Default settings add almost no wet sound,
    // so the total falls to a tenth.
    EXPECT_NEAR(Loudness(tone, Reverb(quietDry), 0.2f) / dry, 0.1f, 0.02f);

    const float chorus = Loudness(tone, Chorus(0.5f), 0.2f);
    // Chorus may raise or lower the level depending on phase, so only the size of the change is
    // checked.
    EXPECT_GT(std::fabs(chorus - dry) / dry, 0.02f);
}

TEST_F(OpenALBackendTest, GainsScaleTheOutput) {
    const auto tone = test::SineClip(1.0f, 440.0f, Rate);
    const float full = Loudness(tone, {}, 0.2f);
    backend->SetGain(voice, 0.5f);
    EXPECT_NEAR(Loudness(tone, {}, 0.2f) / full, 0.5f, 0.02f);
    backend->SetListenerGain(0.5f);
    // The voice gain of 0.5 is still set, and the listener gain multiplies it: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(Loudness(tone, {}, 0.2f) / full, 0.25f, 0.02f);
}

}  // namespace
}  // namespace jorvel
