/*
 * Checks that stored preferences outlive the Engine that set them, and that platform facts and
 * requests do not. The fixture gives each test a folder of its own; a test starts an Engine,
 * points DataFolder at that folder, and only then touches PlayerPrefs, whose values end up in
 * prefs.json there. Scopes around an Engine stand for one run of the program, so leaving the scope
 * is the shutdown that the next Engine starts from.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TimeSource.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Storage.h"

namespace jorvel {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests run in parallel processes: each needs its own folder.
        folder = (fs::temp_directory_path() / ("jorvel-prefs-" + std::to_string(getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                     .string();
        // A process id can come round again, so leftovers of an earlier run are cleared before the
        // test as well as after it.
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string folder;
};

TEST_F(PlayerPrefsTest, ValuesSurviveIntoTheNextEngine) {
    {
        Engine engine;
        // The chosen folder holds for one Engine only, so each Engine in these tests has to be
        // given it again before the first read.
        DataFolder::Set(folder);
        EXPECT_FALSE(PlayerPrefs::HasKey("rebinds"));
        EXPECT_EQ(PlayerPrefs::GetString("rebinds", "none"), "none");
        PlayerPrefs::SetString("rebinds", R"({"bindings": []})");
        PlayerPrefs::SetInt("quality", 2);
        PlayerPrefs::SetFloat("volume", 0.25f);
        PlayerPrefs::SetString("gone", "soon");
        PlayerPrefs::DeleteKey("gone");
        // Not saved by hand: the Engine's shutdown writes it.
    }
    Engine engine;
    DataFolder::Set(folder);
    EXPECT_EQ(PlayerPrefs::GetString("rebinds"), R"({"bindings": []})");
    EXPECT_EQ(PlayerPrefs::GetInt("quality"), 2);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    // A key read as another type gives the default.
    EXPECT_EQ(PlayerPrefs::GetInt("rebinds", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("quality", "x"), "x");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("quality", 9.0f), 9.0f);
}

TEST_F(PlayerPrefsTest, SaveWritesAtOnceAndDeleteAllEmpties) {
    Engine engine;
    DataFolder::Set(folder);
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(Storage::Exists(folder + "/prefs.json"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
}

TEST_F(PlayerPrefsTest, AnUnreadableFileStartsEmpty) {
    fs::create_directories(folder);
    ASSERT_TRUE(Storage::WriteAllText(folder + "/prefs.json", "{ broken"));
    Engine engine;
    DataFolder::Set(folder);
    // The broken file is reported during the first read below, not when the folder is set, so the
    // counting sink goes in between the two.
    int errors = 0;
    auto previous = Log::SetSink([&](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });
    EXPECT_EQ(PlayerPrefs::GetString("rebinds", "default"), "default");
    // The sink writes to a local that is destroyed before the Engine declared above it, so the
    // earlier sink must be back before the shutdown can log.
    Log::SetSink(previous);
    EXPECT_EQ(errors, 1);
    PlayerPrefs::SetString("rebinds", "x");
    EXPECT_TRUE(PlayerPrefs::Save());
}

TEST(ApplicationTest, DesktopUnlessSimulatedUntilTheNextEngine) {
    {
        Engine engine;
        EXPECT_FALSE(Application::isMobilePlatform());
        EXPECT_EQ(Application::deviceType(), DeviceType::Desktop);
        Application::SimulatePlatform(RuntimePlatform::IPhonePlayer);
        EXPECT_TRUE(Application::isMobilePlatform());
        EXPECT_EQ(Application::DeviceTypeName(Application::deviceType()), "Handheld");
        Application::SetTargetFrameRate(60);
        Application::Quit();
        EXPECT_TRUE(Application::quitRequested());
    }
    Engine engine;
    EXPECT_FALSE(Application::isMobilePlatform());
    // The 60 set under the first Engine is gone: -1 is the value when no frame rate was asked for.
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_FALSE(Application::version().empty());
}

}  // namespace
}  // namespace jorvel
