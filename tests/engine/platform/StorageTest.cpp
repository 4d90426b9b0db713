/*
 * Checks that file writes either replace the whole file or leave the old one untouched, and that
 * data folders are created, swept and dropped at the right time. The storage tests share a fixture
 * whose Engine provides an empty temporary folder; they write through Storage and then list the
 * folder to catch leftovers. The folder tests create their own Engines, because they compare what
 * one Engine leaves with what the next one finds.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TimeSource.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Storage.h"

namespace jorvel {
namespace {

namespace fs = std::filesystem;

// The Engine is a member, so it is built before SetUp asks for its folder and destroyed after
// TearDown has put the log sink back. Each test gets a new fixture object and with it a new
// folder.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = DataFolder::path();
        quiet = Log::SetSink([](Log::Level, std::string_view) {});
    }
    void TearDown() override { Log::SetSink(quiet); }

    // Sorted, because directory iteration has no defined order. Folders are listed as well as
    // files, and so are hidden temporaries.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    Engine engine;
    std::string folder;
    Log::Sink quiet;
};

TEST_F(StorageTest, HeadlessEnginesGetAFreshFolderOfTheirOwn) {
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(folder.back() == '/', false);
    EXPECT_EQ(Storage::PathOf("Jorvel.json"), folder + "/Jorvel.json");
}

TEST_F(StorageTest, WritesReplaceWholeFiles) {
    std::string path = Storage::PathOf("save.json");
    EXPECT_FALSE(Storage::ReadAllText(path).has_value());
    ASSERT_TRUE(Storage::WriteAllText(path, "first, and rather long"));
    // The second text is shorter on purpose: overwriting in place without truncating would leave
    // "second and rather long".
    ASSERT_TRUE(Storage::WriteAllText(path, "second"));
    EXPECT_EQ(Storage::ReadAllText(path).value_or(""), "second");
    EXPECT_EQ(Files(), std::vector<std::string>{"save.json"});
    EXPECT_TRUE(Storage::Delete(path));
    EXPECT_FALSE(Storage::Exists(path));
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldFileAndNoLeftovers) {
    std::string path = Storage::PathOf("save.json");
    ASSERT_TRUE(Storage::WriteAllText(path, "the old progress"));

    // The disk fills up halfway through the new text.
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error instead.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit drops, so it can be raised again without privileges. At most 8 of the 39
    // bytes fit, "the new ".
    small.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &small);
    bool written = Storage::WriteAllText(path, "the new progress, longer than the limit");
    // Lifted before the checks, since the limit holds for every file the process writes, test
    // reports included.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(Storage::ReadAllText(path).value_or(""), "the old progress");
    EXPECT_EQ(Files(), std::vector<std::string>{"save.json"});
}

TEST_F(StorageTest, WritesThatCannotHappenFailCleanly) {
    fs::create_directory(folder + "/taken");
    EXPECT_FALSE(Storage::WriteAllText(folder + "/taken", "text")) << "a folder is in the way";
    EXPECT_TRUE(fs::is_directory(folder + "/taken"));
    // The missing parent folder is not created on the way.
    EXPECT_FALSE(Storage::WriteAllText(folder + "/missing/save.json", "text"));
    EXPECT_EQ(Files(), std::vector<std::string>{"taken"});
}

TEST(DataFolderTest, OpeningAFolderSweepsTemporariesOfWritersNoLongerRunning) {
    pid_t gone = fork();
    if (gone == 0) _exit(0);
    // Until it is reaped, an exited child still occupies its process id and would pass for a
    // running writer.
    waitpid(gone, nullptr, 0);
    const std::string stale = ".save.json." + std::to_string(gone) + ".a1B2c3";
    const std::string live = ".save.json." + std::to_string(getppid()) + ".a1B2c3";
    // Names the sweep must spare: a temporary whose writer, the parent process, still runs; one
    // without a process id; one whose ending has five characters instead of six; a plain file; and
    // one with no file name before the id.
    const std::vector<std::string> kept = {live, ".save.json.a1B2c3", ".notes." + std::to_string(gone) + ".short",
                                           "save.json", "." + std::to_string(gone) + ".a1B2c3"};
    std::string chosen = (fs::temp_directory_path() / ("jorvel-sweep-test-" + std::to_string(getpid()))).string();
    fs::remove_all(chosen);
    fs::create_directories(chosen);
    for (const std::string& name : kept) std::ofstream(chosen + "/" + name) << "x";
    std::ofstream(chosen + "/" + stale) << "half a save";
    {
        Engine engine;
        DataFolder::Set(chosen);
        EXPECT_EQ(DataFolder::path(), chosen);
    }
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(chosen)) left.push_back(entry.path().filename().string());
    std::vector<std::string> expected = kept;
    std::sort(left.begin(), left.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
    fs::remove_all(chosen);
}

TEST(DataFolderTest, AChosenFolderHoldsForOneEngine) {
    std::string chosen = (fs::temp_directory_path() / "jorvel-storage-test").string();
    fs::remove_all(chosen);
    {
        Engine engine;
        // The trailing slash is dropped, so that paths can be joined with "/" later.
        DataFolder::Set(chosen + "/");
        EXPECT_EQ(DataFolder::path(), chosen);
        EXPECT_TRUE(fs::is_directory(chosen));
        ASSERT_TRUE(Storage::WriteAllText(Storage::PathOf("a.txt"), "kept"));
    }
    std::string first;
    {
        Engine engine;
        first = DataFolder::path();
        EXPECT_NE(first, chosen) << "a new Engine forgets the chosen folder";
        DataFolder::Set(chosen);
        // Unlike a temporary folder, a chosen one outlives its Engine with its files.
        EXPECT_EQ(Storage::ReadAllText(Storage::PathOf("a.txt")).value_or(""), "kept");
    }
    fs::remove_all(chosen);
    Engine engine;
    EXPECT_NE(DataFolder::path(), first);
    EXPECT_FALSE(fs::exists(first)) << "the previous temporary folder is cleaned up";
}

}  // namespace
}  // namespace jorvel
