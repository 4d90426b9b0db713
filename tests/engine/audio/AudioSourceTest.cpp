/*
 * Tests AudioSource in two ways. The first fixture runs a headless engine with a silent backend,
 * where playback time moves with the engine's frames and can be checked by arithmetic. The second
 * swaps in an OpenAL loopback device and measures the loudness of the rendered mix, so that
 * volume, mute and the filter components are judged by what would be heard. Both step the engine
 * by hand, since settings and time take effect through its frames.
 */
#include "engine/audio/AudioSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioChorusFilter.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioReverbFilter.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSource.h"
#include "engine/serialize/ComponentRegistry.h"
#include "tests/engine/audio/TestClips.h"

namespace jorvel {
namespace {

// In seconds: 50 frames play the fixture's one-second clip once.
constexpr double Frame = 0.02;

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousSink = Log::SetSink([this](Log::Level level, std::string_view text) {
            if (level == Log::Level::Error) errors.emplace_back(text);
        });
        engine.emplace();
        object = &GameObject::Create("Speaker");
        source = &object->AddComponent<AudioSource>();
        source->SetClip(clip);
    }
    void TearDown() override {
        // Ends the engine while the sink, which refers to this fixture, is still in place.
        engine.reset();
        Log::SetSink(std::move(previousSink));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->Step(Frame);
    }

    std::vector<std::string> errors;
    Log::Sink previousSink;
    std::optional<Engine> engine;
    std::shared_ptr<AudioClip> clip = test::SineClip(1.0f, 440.0f, 8000);
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, HeadlessEnginesRunSilent) {
    EXPECT_TRUE(engine->FindSystem<Audio>()->backend().silent());
}

TEST_F(AudioSourceTest, PlayPauseUnPauseAndStopFollowTheFrames) {
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Frames(10);
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);

    source->Pause();
    Frames(10);
    // Pausing clears isPlaying but keeps the position, unlike Stop, which also returns it to 0.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);

    source->UnPause();
    // Five more frames add 0.1 s to the 0.2 s held during the pause; the ten paused frames count
    // for nothing.
    Frames(5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

// Audio keeps playing while the game clock is frozen, as sequences that stop time rely on.
TEST_F(AudioSourceTest, TimeFollowsUnscaledFramesAndPitch) {
    Time::SetTimeScale(0.0f);
    source->pitch = 2.0f;
    source->Play();
    Frames(10);
    // Ten frames are 0.2 s, doubled by the pitch. The time scale of 0 has no say.
    EXPECT_NEAR(source->time(), 0.4f, 1e-4f);
}

TEST_F(AudioSourceTest, FinishedClipStopsAndLoopingClipWraps) {
    source->Play();
    // 49 frames are 0.98 s and two more make 1.02 s, which keeps both checks clear of the exact
    // end of the clip.
    Frames(49);
    EXPECT_TRUE(source->isPlaying());
    Frames(2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);

    source->loop = true;
    source->Play();
    // 1.2 s into a looping one-second clip wraps to 0.2.
    Frames(60);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
}

TEST_F(AudioSourceTest, SeekingBeforeOrWhilePlaying) {
    // The flags describe what happens around the seek to 0.7: playing or pausing before it, and
    // letting a frame pass after it.
    struct Case {
        const char* name;
        bool playFirst, pauseFirst, playAgainNextFrame;
        float expected;
    };
    const Case cases[] = {
        {"seek a stopped source, then play", false, false, false, 0.7f},
        {"seek a playing source, then play in the same frame", true, false, false, 0.7f},
        {"seek a paused source, then play", true, true, false, 0.7f},
        {"seek a playing source, play a frame later", true, false, true, 0.0f},
    };
    for (const Case& c : cases) {
        // Clears the position and the pause left by the previous row.
        source->Stop();
        if (c.playFirst) source->Play();
        if (c.pauseFirst) source->Pause();
        source->SetTime(0.7f);
        EXPECT_NEAR(source->time(), 0.7f, 1e-4f) << c.name;
        // A seek holds for a Play in the same frame. Once a frame has passed, Play on a running
        // source is an ordinary restart, hence the expected 0.
        if (c.playAgainNextFrame) Frames(1);
        source->Play();
        EXPECT_NEAR(source->time(), c.expected, 1e-4f) << c.name;
        EXPECT_TRUE(source->isPlaying()) << c.name;
    }
}

TEST_F(AudioSourceTest, SeekingPastTheEnd) {
    source->SetTime(-3.0f);
    EXPECT_FLOAT_EQ(source->time(), 0.0f);

    source->Play();
    // Past the end of a clip that does not loop, a seek finishes it.
    source->SetTime(1.5f);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    // With loop set the position wraps instead: 1.25 in a one-second clip becomes 0.25.
    source->SetTime(1.25f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 1e-4f);
}

TEST_F(AudioSourceTest, PlayingAPausedClipResumesAndAPlayingOneRestarts) {
    source->Play();
    Frames(10);
    source->Pause();
    // Play on a paused source resumes at 0.2, while the Play further down, on a running one,
    // starts over.
    source->Play();
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
    Frames(10);
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndStopCutsThem) {
    const auto shot = test::SineClip(0.1f, 880.0f, 8000);
    source->PlayOneShot(shot, 0.5f);
    // One-shots do not count as the source playing, nor do they move its time: below, 5 + 10
    // frames give 0.3 although a shot was added midway.
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    Frames(5);
    source->PlayOneShot(shot);
    Frames(10);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);

    source->PlayOneShot(test::SineClip(5.0f, 880.0f, 8000));
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // Null and empty clips are ignored without an error.
    source->PlayOneShot(nullptr);
    source->PlayOneShot(std::make_shared<AudioClip>());
    Frames(1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(AudioSourceTest, ChangingTheClipStopsItAndForgetsTheSeek) {
    source->Play();
    source->SetClip(test::SineClip(2.0f, 220.0f, 8000));
    EXPECT_FALSE(source->isPlaying());
    // 1.5 s is valid in the two-second clip. The next SetClip must discard it rather than carry it
    // over.
    source->SetTime(1.5f);
    source->SetClip(clip);
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_FLOAT_EQ(source->clip()->length(), 1.0f);
}

TEST_F(AudioSourceTest, PlaysOnAwakeAndStopsWhenDeactivated) {
    GameObject& other = GameObject::Create("Waterfall");
    // Being inactive delays the start, so the clip and loop flag can be set before playOnAwake,
    // which is on by default, takes effect.
    other.SetActive(false);
    auto& looping = other.AddComponent<AudioSource>();
    looping.SetClip(clip);
    looping.loop = true;
    EXPECT_FALSE(looping.isPlaying());

    other.SetActive(true);
    EXPECT_TRUE(looping.isPlaying());
    other.SetActive(false);
    EXPECT_FALSE(looping.isPlaying());

    looping.playOnAwake = false;
    other.SetActive(true);
    EXPECT_FALSE(looping.isPlaying());
}

TEST_F(AudioSourceTest, DisabledSourceRefusesToPlayAndSaysSo) {
    source->SetEnabled(false);
    source->Play();
    source->PlayOneShot(clip);
    EXPECT_FALSE(source->isPlaying());
    // One error for Play and one for PlayOneShot, and the first names the object so that it can be
    // found.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("Speaker"));
}

TEST_F(AudioSourceTest, DestroyingTheObjectEndsItsSounds) {
    source->Play();
    source->PlayOneShot(clip);
    Object::Destroy(*object);
    // There is nothing left to query; the test passes if stepping the engine after the destruction
    // does not crash.
    Frames(2);
    SUCCEED();
}

TEST(AudioComponents, AreKnownToContent) {
    for (const char* name : {"AudioSource", "AudioLowPassFilter", "AudioChorusFilter", "AudioReverbFilter", "AudioListener"})
        EXPECT_TRUE(ComponentRegistry::Has(name)) << name;
}

// The components end to end on a loopback device, where what would be heard can be measured.
class AudioSourceMixTest : public ::testing::Test {
protected:
    static constexpr int Rate = 48000;

    void SetUp() override {
        engine.emplace();
        auto loopback = OpenALBackend::OpenLoopback(Rate);
        // Skipping in SetUp also skips the test body, so the null pointers below are never used
        // there.
        if (!loopback) GTEST_SKIP() << "OpenAL Soft loopback device unavailable";
        // Taken before the move, because the audio system owns the backend afterwards; the pointer
        // is good while the engine keeps that backend.
        device = loopback.get();
        engine->FindSystem<Audio>()->ReplaceBackend(std::move(loopback));
        source = &GameObject::Create("Music").AddComponent<AudioSource>();
        // A tone of 8000 Hz lies far above the 1000 Hz cutoff used below and well under the 22000
        // Hz one.
        source->SetClip(test::SineClip(2.0f, 8000.0f, Rate));
        source->loop = true;
    }

    // Loudness over the next 0.1 s, after a frame that applies the settings.
    float Loudness() {
        engine->Step(Frame);
        // Renders 0.05 s and throws it away, which keeps the change of settings out of the
        // measured part.
        device->Render(Rate / 20);
        const auto mix = device->Render(Rate / 10);
        double sum = 0.0;
        for (float s : mix) sum += static_cast<double>(s) * s;
        // The root mean square, which scales in step with amplitude: half the volume gives half
        // the result.
        return static_cast<float>(std::sqrt(sum / static_cast<double>(mix.size())));
    }

    std::optional<Engine> engine;
    OpenALBackend* device = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceMixTest, VolumeMuteAndTheLowPassComponentShapeTheSound) {
    source->Play();
    const float full = Loudness();
    ASSERT_GT(full, 0.05f);

    source->volume = 0.5f;
    EXPECT_NEAR(Loudness() / full, 0.5f, 0.02f);
    source->mute = true;
    EXPECT_LT(Loudness(), 1e-4f);
    source->mute = false;
    source->volume = 1.0f;

    auto& lowPass = source->gameObject().AddComponent<AudioLowPassFilter>();
    lowPass.cutoffFrequency = 22000.0f;
    EXPECT_NEAR(Loudness() / full, 1.0f, 0.02f);
    lowPass.cutoffFrequency = 1000.0f;
    EXPECT_LT(Loudness() / full, 0.4f);
    lowPass.SetEnabled(false);
    EXPECT_NEAR(Loudness() / full, 1.0f, 0.02f);
}

TEST_F(AudioSourceMixTest, ReverbAndChorusComponentsAreHeard) {
    source->Play();
    const float dry = Loudness();

    auto& reverb = source->gameObject().AddComponent<AudioReverbFilter>();
    reverb.dryLevel = -2000.0f;
    // A level of -2000 leaves a tenth of the amplitude, which is -20 dB, so the unit is a
    // hundredth of a decibel.
    EXPECT_NEAR(Loudness() / dry, 0.1f, 0.03f);
    Object::Destroy(reverb);
    // Lets a frame pass with the reverb destroyed before the chorus is added and compared with the
    // dry sound.
    engine->Step(Frame);

    auto& chorus = source->gameObject().AddComponent<AudioChorusFilter>();
    chorus.depth = 0.5f;
    // A chorus may raise or lower the loudness, so the size of the change is checked and not its
    // direction.
    EXPECT_GT(std::fabs(Loudness() - dry) / dry, 0.02f);
}

}  // namespace
}  // namespace jorvel
