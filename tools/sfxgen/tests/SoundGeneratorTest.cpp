/*
 * Runs the generator end to end on real files. A good description must give a readable WAV for
 * each sound, with the frame count the renderer predicts; a bad one must give a nonzero status and
 * an error text that names what is at fault. Each test works in its own temporary folder.
 */
#include "tools/sfxgen/SoundDescriptionParser.h"
#include "tools/sfxgen/SoundGenerator.h"
#include "tools/sfxgen/SoundRenderer.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace jorvel {
namespace {

namespace fs = std::filesystem;

class SoundGeneratorTest : public testing::Test {
protected:
    void SetUp() override {
        // The test's own name keeps the folders of different tests apart.
        folder_ = fs::temp_directory_path() /
                  ("sfxgen-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left, so that a check for absent output starts
        // from an empty folder.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

TEST_F(SoundGeneratorTest, WritesEveryDescribedSoundAsMono16BitWav) {
    std::ostringstream errors;
    ASSERT_EQ(SoundGenerator::Run(JORVEL_SOUND_DESCRIPTION, (folder_ / "audio").string(), errors), 0) << errors.str();
    EXPECT_EQ(errors.str(), "");
    for (const SoundDescription& sound : SoundDescriptionParser::ParseFile(JORVEL_SOUND_DESCRIPTION)) {
        SCOPED_TRACE(sound.name);
        // libsndfile expects a zero format when opening for reading; sf_open then fills the struct
        // from the file's header.
        SF_INFO info{};
        SNDFILE* file = sf_open((folder_ / "audio" / (sound.name + ".wav")).c_str(), SFM_READ, &info);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(info.samplerate, 44100);
        EXPECT_EQ(info.channels, 1);
        EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        EXPECT_EQ(static_cast<std::size_t>(info.frames), SoundRenderer::FrameCount(sound));
        sf_close(file);
    }
}

TEST_F(SoundGeneratorTest, FailsOnABadDescriptionAndWritesNothing) {
    fs::path description = folder_ / "sounds.json";
    // The first sound is valid, so the check for a missing audio folder proves that one good sound
    // is not enough to produce output. The temporary stream closes at the end of the statement, so
    // the file is complete before Run reads it.
    std::ofstream(description) << R"({"sounds": {"good": {"duration": 0.1, "layers": [{"wave": "noise"}]},
        "thud": {"duration": 0.1, "layers": [{"wave": "noise"}, {"wave": "boom", "frequency": 60}]}}})";
    std::ostringstream errors;
    EXPECT_NE(SoundGenerator::Run(description.string(), (folder_ / "audio").string(), errors), 0);
    EXPECT_NE(errors.str().find("sounds.json"), std::string::npos) << errors.str();
    EXPECT_NE(errors.str().find("\"thud\""), std::string::npos) << errors.str();
    EXPECT_NE(errors.str().find("/sounds/thud/layers/1/wave"), std::string::npos) << errors.str();
    EXPECT_FALSE(fs::exists(folder_ / "audio"));
}

TEST_F(SoundGeneratorTest, FailsOnASilentSoundOrAMissingFile) {
    fs::path description = folder_ / "sounds.json";
    // With a gain of 0 the mix has no peak that could be scaled up to the sound's level.
    std::ofstream(description) << R"({"sounds": {"mute": {"duration": 0.1, "layers": [{"wave": "noise", "gain": 0}]}}})";
    std::ostringstream errors;
    EXPECT_NE(SoundGenerator::Run(description.string(), (folder_ / "audio").string(), errors), 0);
    EXPECT_NE(errors.str().find("\"mute\""), std::string::npos) << errors.str();
    // The stream still holds the first run's text, so the next check looks for a name that only
    // this run can have added.
    EXPECT_NE(SoundGenerator::Run((folder_ / "absent.json").string(), (folder_ / "audio").string(), errors), 0);
    EXPECT_NE(errors.str().find("absent.json"), std::string::npos) << errors.str();
}

}  // namespace
}  // namespace jorvel
