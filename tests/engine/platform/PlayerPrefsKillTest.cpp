#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Storage.h"

namespace jorvel {
namespace {

namespace fs = std::filesystem;

// Large enough that a save takes a while, so that kills land inside writes.
std::string PayloadOf(int generation) { return std::string(64 * 1024, static_cast<char>('a' + generation % 26)); }

// The child saves generation after generation until it is killed; the first save is announced.
[[noreturn]] void SaveForever(const std::string& folder, int announce) {
    Engine engine;
    DataFolder::Set(folder);
    for (int generation = 0;; ++generation) {
        PlayerPrefs::SetInt("generation", generation);
        PlayerPrefs::SetString("state", PayloadOf(generation));
        if (!PlayerPrefs::Save()) _exit(2);
        if (generation == 0 && write(announce, "s", 1) != 1) _exit(3);
    }
}

int Trials() {
    const char* asked = std::getenv("JORVEL_KILL_TRIALS");
    return asked ? std::max(1, std::atoi(asked)) : 200;
}

// A save killed at any moment leaves the file holding a whole state, the old one or the new one.
TEST(PlayerPrefsKillTest, AKilledSaveLeavesAWholeOldOrNewFile) {
    const std::string folder =
        (fs::temp_directory_path() / ("jorvel-prefs-kill-" + std::to_string(getpid()))).string();
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    const int trials = Trials();
    // Each child sweeps what the one before it left, so what lies there now is this kill's.
    int killedMidWrite = 0;
    for (int trial = 0; trial < trials; ++trial) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            SaveForever(folder, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        char announced = 0;
        ASSERT_EQ(read(pipeEnds[0], &announced, 1), 1) << "trial " << trial << ": the child never saved";
        close(pipeEnds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "trial " << trial << ": the child stopped by itself";

        auto text = Storage::ReadAllText(folder + "/prefs.json");
        ASSERT_TRUE(text) << "trial " << trial;
        auto saved = nlohmann::json::parse(*text, nullptr, false);
        ASSERT_TRUE(saved.is_object()) << "trial " << trial << ": a torn file";
        ASSERT_TRUE(saved["generation"].is_number_integer()) << "trial " << trial;
        ASSERT_EQ(saved["state"], PayloadOf(saved["generation"].get<int>())) << "trial " << trial << ": a mixed state";
        for (const auto& entry : fs::directory_iterator(folder)) killedMidWrite += entry.path().filename() != "prefs.json";
    }
    std::cout << trials << " kills, " << killedMidWrite << " inside a write\n";
    // Opening the folder sweeps what the kills left behind.
    {
        Engine engine;
        DataFolder::Set(folder);
        EXPECT_EQ(DataFolder::path(), folder);
    }
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"prefs.json"});
    RecordProperty("killedMidWrite", killedMidWrite);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace jorvel
