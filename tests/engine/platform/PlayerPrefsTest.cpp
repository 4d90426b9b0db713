/*
 * Checks that preferences set under one Engine reach the next through prefs.json in the data
 * folder, and what becomes of broken files, unusable values and a missing user folder. For a round
 * trip, an Engine is opened in an inner scope, pointed at the test's folder and given values; its
 * shutdown writes them, and a second Engine on the same folder reads them back. The Engine has to
 * exist before DataFolder::Set, because a new Engine forgets a chosen folder. Temporary log sinks
 * count the errors a test expects. The last test checks that application settings end with their
 * Engine too.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>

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
        // An earlier process with the same id may have left a folder here. It is not created
        // again: DataFolder::Set does that, and a test that writes before then must create it
        // itself.
        fs::remove_all(folder);
    }
    // Runs after the test body, so Engines local to it have already shut down and written their
    // preferences.
    void TearDown() override { fs::remove_all(folder); }

    std::string folder;
};

TEST_F(PlayerPrefsTest, ValuesSurviveIntoTheNextEngine) {
    {
        Engine engine;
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
    // There is no conversion between types either way: quality is stored as the integer 2, so
    // reading it as text gives "x" and reading it as a float gives 9, not 2.
    EXPECT_EQ(PlayerPrefs::GetString("quality", "x"), "x");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("quality", 9.0f), 9.0f);
}

TEST_F(PlayerPrefsTest, SaveWritesAtOnceAndDeleteAllEmpties) {
    Engine engine;
    DataFolder::Set(folder);
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    // The Engine is still alive here, so the file comes from Save and not from the shutdown.
    EXPECT_TRUE(Storage::Exists(folder + "/prefs.json"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
}

TEST_F(PlayerPrefsTest, AnUnreadableFileStartsEmpty) {
    // WriteAllText does not create missing parent folders, and no Engine has opened this one yet.
    fs::create_directories(folder);
    ASSERT_TRUE(Storage::WriteAllText(folder + "/prefs.json", "{ broken"));
    Engine engine;
    DataFolder::Set(folder);
    int errors = 0;
    // The sink goes in after DataFolder::Set and still sees the error, so the file is parsed at
    // the first read of a preference, not when the folder is chosen. It captures a local by
    // reference and must be taken out before the test ends.
    auto previous = Log::SetSink([&](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });
    EXPECT_EQ(PlayerPrefs::GetString("rebinds", "default"), "default");
    Log::SetSink(previous);
    EXPECT_EQ(errors, 1);
    // A broken file does not block later saves: new values replace it.
    PlayerPrefs::SetString("rebinds", "x");
    EXPECT_TRUE(PlayerPrefs::Save());
}

TEST_F(PlayerPrefsTest, TextThatIsNotUtf8IsSavedWithoutLosingTheRest) {
    {
        Engine engine;
        DataFolder::Set(folder);
        PlayerPrefs::SetInt("quality", 3);
        // 0xC3 opens a two-byte UTF-8 sequence that is cut off here, which JSON text cannot hold.
        PlayerPrefs::SetString("name", "caf\xC3");
        std::vector<std::string> errors;
        auto previous = Log::SetSink([&](Log::Level level, std::string_view text) {
            if (level == Log::Level::Error) errors.emplace_back(text);
        });
        // The save succeeds but logs one error, as the text is altered on its way to the file.
        EXPECT_TRUE(PlayerPrefs::Save());
        Log::SetSink(previous);
        EXPECT_EQ(errors.size(), 1u);
    }
    Engine engine;
    DataFolder::Set(folder);
    EXPECT_EQ(PlayerPrefs::GetInt("quality"), 3);
    // The stray byte comes back as the three bytes of U+FFFD, the replacement character, while
    // "caf" and the other key are untouched.
    EXPECT_EQ(PlayerPrefs::GetString("name"), "caf\xEF\xBF\xBD");
}

TEST_F(PlayerPrefsTest, NumbersNoSetterWritesReadAsTheDefault) {
    {
        Engine engine;
        DataFolder::Set(folder);
        int errors = 0;
        auto previous = Log::SetSink([&](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });
        // JSON has no form for NaN or infinity. Both errors are counted before any save, so it is
        // the setter that reports them.
        PlayerPrefs::SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
        PlayerPrefs::SetFloat("gain", std::numeric_limits<float>::infinity());
        Log::SetSink(previous);
        EXPECT_EQ(errors, 2) << "each is named in the log";
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume", 0.5f), 0.5f);
    }
    {
        Engine engine;
        DataFolder::Set(folder);
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume", 0.5f), 0.5f);
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("gain", 2.0f), 2.0f);
    }
    // Written after the Engine above is gone, since its shutdown could otherwise replace this
    // text. Narrowed to int, 18446744073709551615 would turn into -1 and -3000000000 into
    // 1294967296; 1e300 is beyond the largest float, about 3.4e38. Only 2.5 fits its type.
    ASSERT_TRUE(Storage::WriteAllText(folder + "/prefs.json",
                                      R"({"wrapped": 18446744073709551615, "wide": -3000000000, "far": 1e300, "deep": 2.5})"));
    Engine engine;
    DataFolder::Set(folder);
    EXPECT_EQ(PlayerPrefs::GetInt("wrapped", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("wide", 7), 7);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("far", 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("deep", 1.0f), 2.5f);
}

// Without HOME and the XDG variables there is no per-user folder: saving is refused, never put in "/".
TEST_F(PlayerPrefsTest, WithoutAUserFolderNothingIsSavedAnywhere) {
    // Unsets a variable for the length of the test and puts it back on destruction, even when an
    // ASSERT returns early. The optional keeps a variable that was unset apart from one set to
    // empty text.
    struct SavedVariable {
        const char* name;
        std::optional<std::string> value;
        explicit SavedVariable(const char* n) : name(n) {
            if (const char* v = std::getenv(n)) value = v;
            unsetenv(n);
        }
        ~SavedVariable() {
            if (value) setenv(name, value->c_str(), 1);
        }
    } home("HOME"), dataHome("XDG_DATA_HOME");
    // A file that was there before the test must not be blamed on it.
    const bool rootHadPrefs = fs::exists("/prefs.json");
    std::vector<std::string> errors;
    auto previous = Log::SetSink([&](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error) errors.emplace_back(text);
    });
    {
        EngineOptions windowed;
        // A headless Engine gets a temporary folder of its own, so only a windowed one depends on
        // the user's folder.
        windowed.headless = false;
        Engine engine(std::move(windowed));
        EXPECT_EQ(DataFolder::path(), "");
        EXPECT_EQ(Storage::PathOf("prefs.json"), "");
        PlayerPrefs::SetInt("quality", 1);
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_EQ(PlayerPrefs::GetInt("quality"), 1) << "the preferences stay as set";
    }
    // Restored after the Engine is destroyed, so the single expected error covers the start, the
    // failed Save and the shutdown together.
    Log::SetSink(previous);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nothing will be saved"), std::string::npos) << errors[0];
    if (!rootHadPrefs) {
        EXPECT_FALSE(fs::exists("/prefs.json"));
    }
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
    // The platform, the frame rate of 60 and the quit request were all set under the first Engine;
    // the second starts from the defaults, with -1 as the frame rate.
    Engine engine;
    EXPECT_FALSE(Application::isMobilePlatform());
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_FALSE(Application::version().empty());
}

}  // namespace
}  // namespace jorvel
