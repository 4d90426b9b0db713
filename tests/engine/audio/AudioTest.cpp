#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"

namespace jorvel {
namespace {

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousSink = Log::SetSink([this](Log::Level, std::string_view text) { lines.emplace_back(text); });
    }
    void TearDown() override { Log::SetSink(std::move(previousSink)); }

    std::vector<std::string> lines;
    Log::Sink previousSink;
};

TEST_F(AudioTest, HeadlessRunsChooseSilenceWithoutLookingForADevice) {
    const auto backend = Audio::OpenBackend(true);
    EXPECT_TRUE(backend->silent());
    EXPECT_TRUE(lines.empty());
}

// Whether this machine has a sound card or not, a windowed run gets a working backend and
// one line saying which.
TEST_F(AudioTest, WindowedRunsFallBackToSilenceWhenNoDeviceOpens) {
    const auto backend = Audio::OpenBackend(false);
    ASSERT_NE(backend, nullptr);
    ASSERT_EQ(lines.size(), 1u);
    if (backend->silent())
        EXPECT_EQ(lines[0], "No audio device; running silent");
    else
        EXPECT_EQ(lines[0].rfind("Audio device: ", 0), 0u);
}

}  // namespace
}  // namespace jorvel
