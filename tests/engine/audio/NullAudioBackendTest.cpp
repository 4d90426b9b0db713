/*
 * Drives the silent backend by hand and checks that its voices keep time as if they were heard.
 * Playback position moves only through Update, by the frame time multiplied by the pitch, so the
 * tests are exact and need no real waiting. The fixture gives each test a fresh backend and one
 * voice holding a one-second clip; the expected positions and end points follow from that length.
 */
#include "engine/audio/NullAudioBackend.h"

#include <gtest/gtest.h>

#include "tests/engine/audio/TestClips.h"

namespace jorvel {
namespace {

using State = AudioBackend::VoiceState;

class NullAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        voice = backend.CreateVoice();
        backend.SetClip(voice, test::SineClip(1.0f, 440.0f, 8000));
    }
    // Advances the backend by equal steps; at the default 0.05, five frames are a quarter of a
    // second.
    void Frames(int count, float deltaTime = 0.05f) {
        for (int i = 0; i < count; ++i) backend.Update(deltaTime);
    }

    NullAudioBackend backend;
    AudioBackend::Voice voice = 0;
};

TEST_F(NullAudioBackendTest, TimeFollowsFramesThroughPauseResumeAndStop) {
    backend.Start(voice, 0.0f);
    Frames(5);
    EXPECT_EQ(backend.State(voice), State::Playing);
    EXPECT_NEAR(backend.Time(voice), 0.25f, 1e-5f);

    backend.Pause(voice);
    Frames(10);
    EXPECT_EQ(backend.State(voice), State::Paused);
    EXPECT_NEAR(backend.Time(voice), 0.25f, 1e-5f);

    backend.Resume(voice);
    Frames(2);
    EXPECT_NEAR(backend.Time(voice), 0.35f, 1e-5f);

    backend.Stop(voice);
    EXPECT_EQ(backend.State(voice), State::Stopped);
    EXPECT_FLOAT_EQ(backend.Time(voice), 0.0f);
    // Resume acts on a paused voice only, so it can't restart one that was stopped.
    backend.Resume(voice);
    EXPECT_EQ(backend.State(voice), State::Stopped);
}

TEST_F(NullAudioBackendTest, OneTimeVoiceStopsAtTheEndAndLoopingVoiceWraps) {
    backend.Start(voice, 0.9f);
    Frames(1);
    EXPECT_EQ(backend.State(voice), State::Playing);
    // The first frame reached 0.95; these two pass the one-second end, which stops the voice and
    // resets its time.
    Frames(2);
    EXPECT_EQ(backend.State(voice), State::Stopped);
    EXPECT_FLOAT_EQ(backend.Time(voice), 0.0f);

    backend.SetLooping(voice, true);
    backend.Start(voice, 0.9f);
    // 0.9 plus five steps of 0.05 is 1.15, which wraps to 0.15.
    Frames(5);
    EXPECT_EQ(backend.State(voice), State::Playing);
    EXPECT_NEAR(backend.Time(voice), 0.15f, 1e-5f);
}

TEST_F(NullAudioBackendTest, PitchScalesTheRate) {
    backend.SetPitch(voice, 2.0f);
    backend.Start(voice, 0.0f);
    Frames(4);
    EXPECT_NEAR(backend.Time(voice), 0.4f, 1e-5f);
    // A negative pitch holds the position still; it doesn't play backwards.
    backend.SetPitch(voice, -3.0f);
    Frames(4);
    EXPECT_NEAR(backend.Time(voice), 0.4f, 1e-5f);
}

TEST_F(NullAudioBackendTest, SeekingMovesOrEndsThePlayback) {
    backend.Start(voice, 0.0f);
    backend.Seek(voice, 0.6f);
    EXPECT_FLOAT_EQ(backend.Time(voice), 0.6f);
    backend.Seek(voice, -2.0f);
    EXPECT_FLOAT_EQ(backend.Time(voice), 0.0f);
    // Seeking to exactly the clip's length counts as reaching the end for a voice that doesn't
    // loop.
    backend.Seek(voice, 1.0f);
    EXPECT_EQ(backend.State(voice), State::Stopped);

    backend.SetLooping(voice, true);
    // A looping voice wraps its start offset instead: 2.25 in a one-second clip becomes 0.25.
    backend.Start(voice, 2.25f);
    EXPECT_EQ(backend.State(voice), State::Playing);
    EXPECT_FLOAT_EQ(backend.Time(voice), 0.25f);

    backend.Stop(voice);
    backend.Seek(voice, 0.5f);
    EXPECT_FLOAT_EQ(backend.Time(voice), 0.0f);
}

TEST_F(NullAudioBackendTest, ChangingTheClipStopsTheVoice) {
    backend.Start(voice, 0.5f);
    backend.SetClip(voice, test::SineClip(2.0f, 440.0f, 8000));
    EXPECT_EQ(backend.State(voice), State::Stopped);
    // 1.5 lies past the end of the first clip, so playing from there proves the new length is in
    // use.
    backend.Start(voice, 1.5f);
    EXPECT_EQ(backend.State(voice), State::Playing);
}

TEST_F(NullAudioBackendTest, EmptyClipsAndMissingVoicesPlayNothing) {
    backend.SetClip(voice, std::make_shared<const AudioClip>());
    backend.Start(voice, 0.0f);
    EXPECT_EQ(backend.State(voice), State::Stopped);

    // A destroyed voice and the handle 0 are both accepted by the calls below and report a stopped
    // voice at time zero.
    backend.DestroyVoice(voice);
    backend.Start(voice, 0.0f);
    backend.Start(0, 0.0f);
    Frames(1);
    EXPECT_EQ(backend.State(voice), State::Stopped);
    EXPECT_EQ(backend.State(0), State::Stopped);
    EXPECT_FLOAT_EQ(backend.Time(0), 0.0f);
}

}  // namespace
}  // namespace jorvel
