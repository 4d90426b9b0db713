/*
 * Writes small sound files with libsndfile into a temporary folder, starts an engine on that
 * folder and checks the clips that Assets::Load returns and the lines that are logged. A test
 * writes its files and calls StartEngine before Load, which takes no engine and so depends on the
 * one running. Decoded samples are 16-bit, and expected values are fractions of 32767 with a
 * tolerance of 2 for rounding.
 */
#include "engine/audio/AudioClipLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TimeSource.h"

namespace jorvel {
namespace {

namespace fs = std::filesystem;

class AudioClipLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        root = fs::temp_directory_path() /
               ("jorvel-audio-" + std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "audio");
        previousSink = Log::SetSink([this](Log::Level level, std::string_view text) {
            // Lines of every level are recorded, so a test that expects an empty list also fails
            // on an info line.
            errors.push_back(std::string(level == Log::Level::Error ? "[error] " : "[info] ") + std::string(text));
        });
    }
    void TearDown() override {
        // The engine goes first, while the sink that captures its messages and the folder it reads
        // from are still there.
        engine.reset();
        Log::SetSink(std::move(previousSink));
        fs::remove_all(root);
    }

    void StartEngine(const fs::path& contentDir) {
        EngineOptions options;
        options.contentDir = contentDir.string();
        // Any engine already held is destroyed before the new one is built, so two never run side
        // by side here.
        engine.emplace(std::move(options));
    }
    static std::shared_ptr<AudioClip> Load(std::string_view path) { return Assets::Load<AudioClip>(path); }

    // Writes `frames` frames of a ramp through the file's channels.
    void Write(const std::string& relative, int format, int channels, int frequency, const std::vector<float>& samples) {
        SF_INFO info{};
        info.channels = channels;
        info.samplerate = frequency;
        info.format = format;
        SNDFILE* file = sf_open((root / relative).c_str(), SFM_WRITE, &info);
        // A fatal assertion leaves only this function; the calling test carries on without the
        // file.
        ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
        // The call counts frames, not single values, so the interleaved samples are divided by the
        // number of channels.
        sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()) / channels);
        sf_close(file);
    }

    fs::path root;
    std::vector<std::string> errors;
    Log::Sink previousSink;
    std::optional<Engine> engine;
};

// Engines of one process share decoded samples, but never across content folders or past a rewrite.
TEST_F(AudioClipLoaderTest, EachNewEngineGetsTheFileItsOwnContentFolderHoldsNow) {
    fs::create_directories(root / "other" / "audio");
    // Each version of the file has its own length, 4000, 2000 and later 1000 samples, so the count
    // alone tells which one was read.
    Write("audio/hit.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, std::vector<float>(4000, 0.25f));
    Write("other/audio/hit.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, std::vector<float>(2000, 0.5f));
    StartEngine(root);
    const auto first = Load("audio/hit");
    StartEngine(root / "other");
    const auto other = Load("audio/hit");
    StartEngine(root);
    const auto again = Load("audio/hit");
    Write("audio/hit.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, std::vector<float>(1000, -0.5f));
    StartEngine(root);
    const auto rewritten = Load("audio/hit");

    EXPECT_EQ(first->samples(), 4000);
    EXPECT_EQ(other->samples(), 2000);
    EXPECT_NEAR(other->Decode()[0], 0.5 * 32767, 2);
    EXPECT_NE(again, first) << "each engine has clips of its own";
    EXPECT_EQ(again->Decode(), first->Decode()) << "the same file's samples";
    EXPECT_EQ(rewritten->samples(), 1000);
    EXPECT_NEAR(rewritten->Decode()[0], -0.5 * 32767, 2);
    EXPECT_TRUE(errors.empty());
}

TEST_F(AudioClipLoaderTest, DecodesEachFormatByAssetPath) {
    Write("audio/mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, std::vector<float>(4000, 0.25f));
    // Two channels of 44100 values each make one second, and samples() is expected to count
    // frames, 44100, not the 88200 values.
    Write("audio/stereo.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 44100, std::vector<float>(2 * 44100, 0.1f));
    Write("audio/short.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, 22050, std::vector<float>(2205, 0.0f));
    StartEngine(root);

    const auto mono = Load("audio/mono");
    EXPECT_EQ(mono->name(), "mono");
    EXPECT_EQ(mono->frequency(), 8000);
    EXPECT_EQ(mono->channels(), 1);
    EXPECT_EQ(mono->samples(), 4000);
    // 4000 samples at 8000 per second last half a second.
    EXPECT_FLOAT_EQ(mono->length(), 0.5f);
    EXPECT_NEAR(mono->Decode()[100], 0.25 * 32767, 2);

    const auto stereo = Load("audio/stereo");
    EXPECT_EQ(stereo->channels(), 2);
    EXPECT_EQ(stereo->samples(), 44100);
    EXPECT_NEAR(stereo->length(), 1.0f, 1e-4f);

    EXPECT_NEAR(Load("audio/short")->length(), 0.1f, 1e-4f);
    // The path works with the extension as well as without it.
    EXPECT_EQ(Load("audio/short.flac")->samples(), 2205);
}

// A short clip reads only its header when it loads; its samples are decoded when they are asked for.
TEST_F(AudioClipLoaderTest, EachClipIsLoadedOnceAndDecodedWhenAskedFor) {
    Write("audio/hit1.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, std::vector<float>(80, 0.5f));
    StartEngine(root);
    const auto first = Load("audio/hit1");
    EXPECT_EQ(first->Decode().size(), 80u);
    // Same name and length but the opposite sign: the clip object stays the same, while the next
    // Decode reads the file again and finds negative samples.
    Write("audio/hit1.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, std::vector<float>(80, -0.5f));
    EXPECT_EQ(Load("audio/hit1"), first);
    EXPECT_LT(first->Decode()[0], 0);

    fs::remove(root / "audio/hit1.wav");
    // What was learned when the clip loaded outlives the file, so it is not empty, but decoding
    // now yields nothing and logs one error.
    EXPECT_FALSE(first->empty());
    EXPECT_TRUE(first->Decode().empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("hit1.wav"));
}

TEST_F(AudioClipLoaderTest, MissingClipIsReportedOnceAndPlaysNothing) {
    StartEngine(root);
    const auto clip = Load("audio/nothing");
    // The empty clip is kept like a real one, so asking again returns the same object and adds no
    // second error.
    EXPECT_EQ(Load("audio/nothing"), clip);

    EXPECT_TRUE(clip->empty());
    EXPECT_EQ(clip->name(), "nothing");
    EXPECT_FLOAT_EQ(clip->length(), 0.0f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::StartsWith("[error] "));
    EXPECT_THAT(errors[0], ::testing::HasSubstr("audio/nothing"));
}

TEST_F(AudioClipLoaderTest, UndecodableAndEscapingPathsGiveEmptyClips) {
    std::FILE* garbage = std::fopen((root / "audio/broken.wav").c_str(), "wb");
    std::fputs("this is not a sound", garbage);
    std::fclose(garbage);
    Write("secret.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, std::vector<float>(80, 0.5f));
    // The content folder is the inner one, which leaves secret.wav a valid sound just outside it.
    // Neither a relative nor an absolute path may reach it.
    StartEngine(root / "audio");

    EXPECT_TRUE(Load("broken")->empty());
    EXPECT_TRUE(Load("../secret")->empty());
    EXPECT_TRUE(Load((root / "secret").string())->empty());
    EXPECT_TRUE(Load("")->empty());
    // Each of the four loads logs one line of its own.
    EXPECT_EQ(errors.size(), 4u) << ::testing::PrintToString(errors);
}

// Float files may peak above full scale; those samples clip instead of wrapping to the opposite sign.
TEST_F(AudioClipLoaderTest, LoudFloatSamplesClipAndManyChannelsMixToMono) {
    Write("audio/loud.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 8000, {1.5f, -1.5f, 0.5f});
    // Eight values over four channels make two frames. The first averages to (0.5 + 0.5 + 0 + 0) /
    // 4 = 0.25, the second to full scale.
    Write("audio/surround.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 4, 8000, {0.5f, 0.5f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f});
    StartEngine(root);

    const auto loud = Load("audio/loud");
    ASSERT_EQ(loud->samples(), 3);
    // Scaled to 16 bits, 1.5 would be about 49150, which wraps round to a negative number unless
    // it is clipped.
    EXPECT_GT(loud->Decode()[0], 32000);
    EXPECT_LT(loud->Decode()[1], -32000);

    const auto surround = Load("audio/surround");
    EXPECT_EQ(surround->channels(), 1);
    ASSERT_EQ(surround->samples(), 2);
    EXPECT_NEAR(surround->Decode()[0], 0.25 * 32767, 2);
    EXPECT_NEAR(surround->Decode()[1], 32767, 2);
}

TEST_F(AudioClipLoaderTest, EachEngineReadsItsOwnContentFolder) {
    Write("audio/a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, std::vector<float>(80, 0.5f));
    fs::create_directories(root / "other/audio");
    Write("other/audio/a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, std::vector<float>(160, 0.5f));
    StartEngine(root);
    EXPECT_EQ(Load("audio/a")->samples(), 80);
    // The first engine is gone before the second starts, and the same path must then give the
    // other folder's 160 samples, not the 80 loaded before.
    engine.reset();
    StartEngine(root / "other");
    EXPECT_EQ(Load("audio/a")->samples(), 160);
}

}  // namespace
}  // namespace jorvel
