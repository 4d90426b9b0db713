/*
 * Checks AudioClipLibrary against real sound files. Each test encodes its samples with libsndfile
 * into a private temporary folder, points a library at that folder and loads clips by their path
 * relative to it. Failed loads are judged by the empty clip they return and by the lines captured
 * from stderr.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace jorvel {
namespace {

namespace fs = std::filesystem;

class AudioClipLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        root = fs::temp_directory_path() /
               ("jorvel-audio-" + std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "audio");
    }
    void TearDown() override { fs::remove_all(root); }

    // Writes `frames` frames of a ramp through the file's channels.
    void Write(const std::string& relative, int format, int channels, int frequency, const std::vector<float>& samples) {
        SF_INFO info{};
        info.channels = channels;
        info.samplerate = frequency;
        info.format = format;
        SNDFILE* file = sf_open((root / relative).c_str(), SFM_WRITE, &info);
        // A failed assertion leaves this helper only; the calling test is marked as failed but
        // carries on without the file.
        ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
        // libsndfile counts frames here, not single samples: 8 values in 4 channels are 2 frames.
        sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()) / channels);
        sf_close(file);
    }

    fs::path root;
};

TEST_F(AudioClipLibraryTest, DecodesEachFormatByAssetPath) {
    Write("audio/mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, std::vector<float>(4000, 0.25f));
    Write("audio/stereo.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 44100, std::vector<float>(2 * 44100, 0.1f));
    Write("audio/short.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, 22050, std::vector<float>(2205, 0.0f));
    AudioClipLibrary library(root);

    const auto mono = library.Load("audio/mono");
    EXPECT_EQ(mono->name(), "mono");
    EXPECT_EQ(mono->frequency(), 8000);
    EXPECT_EQ(mono->channels(), 1);
    EXPECT_EQ(mono->samples(), 4000);
    EXPECT_FLOAT_EQ(mono->length(), 0.5f);
    // Full scale is 32767. The tolerance of 2 leaves room for rounding on the way through 16 bits.
    EXPECT_NEAR(mono->pcm()[100], 0.25 * 32767, 2);

    const auto stereo = library.Load("audio/stereo");
    EXPECT_EQ(stereo->channels(), 2);
    // samples() counts per channel: 88200 interleaved values in two channels are 44100, or one
    // second.
    EXPECT_EQ(stereo->samples(), 44100);
    EXPECT_NEAR(stereo->length(), 1.0f, 1e-4f);

    EXPECT_NEAR(library.Load("audio/short")->length(), 0.1f, 1e-4f);
    // The extension may be given or left out.
    EXPECT_EQ(library.Load("audio/short.flac")->samples(), 2205);
}

TEST_F(AudioClipLibraryTest, EachClipIsDecodedOnce) {
    Write("audio/hit1.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, std::vector<float>(80, 0.5f));
    AudioClipLibrary library(root);
    const auto first = library.Load("audio/hit1");
    // With the file gone, the second Load can only succeed from memory, and it must return the
    // very same clip object.
    fs::remove(root / "audio/hit1.wav");
    EXPECT_EQ(library.Load("audio/hit1"), first);
    EXPECT_FALSE(first->empty());
}

TEST_F(AudioClipLibraryTest, MissingClipIsReportedOnceAndPlaysNothing) {
    AudioClipLibrary library(root);
    ::testing::internal::CaptureStderr();
    // A missing file yields an empty clip rather than null, so callers can use the result without
    // a check. It takes its name from the last part of the path.
    const auto clip = library.Load("audio/nothing");
    library.Load("audio/nothing");
    const std::string log = ::testing::internal::GetCapturedStderr();

    EXPECT_TRUE(clip->empty());
    EXPECT_EQ(clip->name(), "nothing");
    EXPECT_FLOAT_EQ(clip->length(), 0.0f);
    EXPECT_THAT(log, ::testing::StartsWith("[error] "));
    EXPECT_THAT(log, ::testing::HasSubstr("audio/nothing"));
    // Two loads but one line: the failure is remembered too.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
}

TEST_F(AudioClipLibraryTest, UndecodableAndEscapingPathsGiveEmptyClips) {
    std::FILE* garbage = std::fopen((root / "audio/broken.wav").c_str(), "wb");
    std::fputs("this is not a sound", garbage);
    std::fclose(garbage);
    Write("secret.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, std::vector<float>(80, 0.5f));
    // The root is the audio subfolder, which leaves secret.wav outside it although the file itself
    // is valid.
    AudioClipLibrary library(root / "audio");

    ::testing::internal::CaptureStderr();
    // The four refusals are undecodable content, a path that climbs out of the root, an absolute
    // path and an empty path. Each logs one line, which the count below adds up.
    EXPECT_TRUE(library.Load("broken")->empty());
    EXPECT_TRUE(library.Load("../secret")->empty());
    EXPECT_TRUE(library.Load((root / "secret").string())->empty());
    EXPECT_TRUE(library.Load("")->empty());
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 4) << log;
}

// Float files may peak above full scale; those samples clip instead of wrapping to the opposite sign.
TEST_F(AudioClipLibraryTest, LoudFloatSamplesClipAndManyChannelsMixToMono) {
    Write("audio/loud.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 8000, {1.5f, -1.5f, 0.5f});
    // Four channels are averaged into one: the first frame gives (0.5 + 0.5 + 0 + 0) / 4 = 0.25,
    // and the second stays at full scale.
    Write("audio/surround.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 4, 8000, {0.5f, 0.5f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f});
    AudioClipLibrary library(root);

    const auto loud = library.Load("audio/loud");
    ASSERT_EQ(loud->samples(), 3);
    EXPECT_GT(loud->pcm()[0], 32000);
    EXPECT_LT(loud->pcm()[1], -32000);

    const auto surround = library.Load("audio/surround");
    EXPECT_EQ(surround->channels(), 1);
    ASSERT_EQ(surround->samples(), 2);
    EXPECT_NEAR(surround->pcm()[0], 0.25 * 32767, 2);
    EXPECT_NEAR(surround->pcm()[1], 32767, 2);
}

TEST_F(AudioClipLibraryTest, ChangingTheContentRootForgetsLoadedClips) {
    Write("audio/a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, std::vector<float>(80, 0.5f));
    fs::create_directories(root / "other/audio");
    Write("other/audio/a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, std::vector<float>(160, 0.5f));
    AudioClipLibrary library(root);
    // Both files answer to the same asset path and differ in length, so 160 after the switch
    // proves that the cached 80-sample clip was dropped.
    EXPECT_EQ(library.Load("audio/a")->samples(), 80);
    library.SetContentRoot(root / "other");
    EXPECT_EQ(library.Load("audio/a")->samples(), 160);
}

}  // namespace
}  // namespace jorvel
