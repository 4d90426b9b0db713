/*
 * Plays a generated 14-second Ogg Vorbis file through an OpenAL loopback device and judges the
 * stream by the loudness of the rendered samples and by the position it reports. The suite writes
 * the file once into a temporary folder; before each test the fixture builds an engine on that
 * folder, loads the clip and gives it to a voice on a fresh backend. Playback moves forward only
 * as far as Render asks for frames, so positions can be worked out by adding up the rendered
 * seconds.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/serialize/Asset.h"

namespace jorvel {
namespace {

namespace fs = std::filesystem;
using State = AudioBackend::VoiceState;
// The output rate differs from the file's rate below, so positions are compared in seconds and
// never in file samples.
constexpr int Rate = 48000;
constexpr int FileRate = 22050;
// The tests' offsets rest on this length: the file is loud up to 7 s and soft from there to 14 s.
constexpr float Seconds = 14.0f;

// Root mean square over the interleaved samples of both channels. The sum is kept in double so
// that small squares are not lost in a long buffer, and an empty buffer gives 0 instead of a
// division by zero.
float Rms(const std::vector<float>& stereo) {
    double sum = 0.0;
    for (float s : stereo) sum += static_cast<double>(s) * s;
    return stereo.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(stereo.size())));
}

// Counts frames, not floats: 0.5 s is 24000 frames, which take 48000 floats in a stereo buffer.
int Frames(float seconds) { return static_cast<int>(seconds * Rate); }

// A tone that is loud for the first half of the file and soft for the second, so what is heard
// tells where in the file the stream reads.
void WriteSteppedTone(const fs::path& file) {
    SF_INFO info{};
    info.channels = 1;
    info.samplerate = FileRate;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    std::vector<float> samples(static_cast<std::size_t>(Seconds * FileRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The step falls at sample 154350 of 308700. The amplitudes stand 5 to 1, which is the
        // ratio the tests look for.
        const float amplitude = i < samples.size() / 2 ? 0.5f : 0.1f;
        samples[i] = amplitude * static_cast<float>(std::sin(2.0 * 3.14159265358979 * 440.0 * static_cast<double>(i) / FileRate));
    }
    SNDFILE* handle = sf_open(file.c_str(), SFM_WRITE, &info);
    ASSERT_NE(handle, nullptr) << sf_strerror(nullptr);
    sf_writef_float(handle, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(handle);
}

class AudioStreamingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps runs that go on at the same time out of each other's folder.
        root = fs::temp_directory_path() / ("jorvel-stream-" + std::to_string(getpid()));
        fs::create_directories(root / "music");
        WriteSteppedTone(root / "music/long.ogg");
    }
    static void TearDownTestSuite() { fs::remove_all(root); }

    void SetUp() override {
        EngineOptions options;
        options.contentDir = root.string();
        // The engine must exist before the load below, which names the clip relative to the
        // content folder and without its extension.
        engine.emplace(std::move(options));
        clip = Assets::Load<AudioClip>("music/long");
        backend = OpenALBackend::OpenLoopback(Rate);
        // A skip in SetUp also keeps the test body from running, so the tests use the backend
        // without checking it.
        if (!backend) GTEST_SKIP() << "OpenAL Soft loopback device unavailable";
        voice = backend->CreateVoice();
        backend->SetClip(voice, clip);
    }

    static inline fs::path root;
    // Members are destroyed in reverse order, so the engine outlives the clip and the backend
    // declared after it.
    std::optional<Engine> engine;
    std::shared_ptr<AudioClip> clip;
    std::unique_ptr<OpenALBackend> backend;
    AudioBackend::Voice voice = 0;
};

TEST_F(AudioStreamingTest, LongClipsKeepOnlyTheirHeader) {
    EXPECT_TRUE(clip->streamed());
    // No decoded samples are held, yet the clip is not empty and knows its length.
    EXPECT_TRUE(clip->Decode().empty());
    EXPECT_FALSE(clip->empty());
    EXPECT_NEAR(clip->length(), Seconds, 1e-3f);
}

TEST_F(AudioStreamingTest, PlaysFromTheOffsetWithoutStarvingAndEndsAtTheEnd) {
    backend->Start(voice, 1.0f);
    // One render far longer than the queue: the stream is topped up while it mixes.
    const auto loud = backend->Render(Frames(4.0f));
    EXPECT_NEAR(backend->Time(voice), 5.0f, 0.05f);
    // The last half second heard is 4.5 to 5 s of the file, inside the loud half. The factor 2
    // turns frames into stereo floats.
    const float loudEnd = Rms(std::vector<float>(loud.end() - Frames(0.5f) * 2, loud.end()));
    // Guards the division below: a silent stream stops the test here.
    ASSERT_GT(loudEnd, 0.1f);

    backend->Seek(voice, 10.0f);
    // Lets the first 0.1 s after the seek go by unmeasured, so that the next half second holds
    // only the soft part: 0.1 / 0.5 = 0.2.
    backend->Render(Frames(0.1f));
    EXPECT_NEAR(Rms(backend->Render(Frames(0.5f))) / loudEnd, 0.2f, 0.02f);
    EXPECT_NEAR(backend->Time(voice), 10.6f, 0.05f);

    // Only 3.4 s are left after 10.6 s, so this runs past the end, where a voice without looping
    // stops and reports 0.
    backend->Render(Frames(4.0f));
    EXPECT_EQ(backend->State(voice), State::Stopped);
    EXPECT_FLOAT_EQ(backend->Time(voice), 0.0f);
}

TEST_F(AudioStreamingTest, LoopingStreamWrapsToTheStart) {
    backend->SetLooping(voice, true);
    backend->Start(voice, 13.0f);
    const float soft = Rms(backend->Render(Frames(0.5f)));
    // 13 + 0.5 + 1 = 14.5 s, half a second past the end, so the stream should be at 0.5 s and loud
    // again, five times the level measured before the wrap.
    backend->Render(Frames(1.0f));
    EXPECT_EQ(backend->State(voice), State::Playing);
    EXPECT_NEAR(backend->Time(voice), 0.5f, 0.05f);
    EXPECT_NEAR(Rms(backend->Render(Frames(0.5f))) / soft, 5.0f, 0.5f);
}

TEST_F(AudioStreamingTest, PauseHoldsThePlaceAndASeekWhilePausedStaysPaused) {
    backend->Start(voice, 2.0f);
    backend->Render(Frames(0.5f));
    backend->Pause(voice);
    // The paused render is longer than the part played before it; the position must still be 2 +
    // 0.5 = 2.5 s.
    EXPECT_LT(Rms(backend->Render(Frames(3.0f))), 1e-4f);
    EXPECT_NEAR(backend->Time(voice), 2.5f, 0.05f);

    backend->Seek(voice, 8.0f);
    EXPECT_EQ(backend->State(voice), State::Paused);
    EXPECT_LT(Rms(backend->Render(Frames(0.5f))), 1e-4f);
    backend->Resume(voice);
    backend->Render(Frames(1.0f));
    EXPECT_NEAR(backend->Time(voice), 9.0f, 0.05f);
}

// Several sources may stream the same clip, each from its own place.
TEST_F(AudioStreamingTest, SourcesStreamOneClipIndependently) {
    auto& audio = *engine->FindSystem<Audio>();
    // Ownership moves to the audio system and the fixture's pointer is left null, so the rendering
    // below has to go through audio.backend().
    audio.ReplaceBackend(std::move(backend));
    auto& first = GameObject::Create("First").AddComponent<AudioSource>();
    auto& second = GameObject::Create("Second").AddComponent<AudioSource>();
    first.SetClip(clip);
    second.SetClip(clip);
    first.Play();
    second.SetTime(9.0f);
    second.Play();
    // One second of engine time without a Render call.
    for (int i = 0; i < 50; ++i) engine->Step(0.02);
    EXPECT_TRUE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    // Loopback devices only mix when asked, so their clocks stand while the frames pass.
    EXPECT_NEAR(first.time(), 0.0f, 0.05f);
    EXPECT_NEAR(second.time(), 9.0f, 0.05f);
    static_cast<OpenALBackend&>(audio.backend()).Render(Frames(1.0f));
    EXPECT_NEAR(first.time(), 1.0f, 0.05f);
    EXPECT_NEAR(second.time(), 10.0f, 0.05f);
}

}  // namespace
}  // namespace jorvel
