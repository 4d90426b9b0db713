#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "game/levels/GameState.h"
#include "tests/game/save/SaveFolder.h"

namespace jorvel::test {
namespace {

// The state a saver reaches after its k-th change; every k makes a longer file.
void ApplyChange(GameState& state, int k) {
    GameProfile& profile = state.ActiveProfile();
    profile.LastPlayedLevel = "Level" + std::to_string(k);
    profile.GameProgress.CompletedLevelsSceneName.clear();
    for (int i = 1; i <= k; ++i) profile.GameProgress.CompletedLevelsSceneName.push_back("Level" + std::to_string(i));
}

// Changes and saves until killed, reporting each finished save on the pipe.
[[noreturn]] void SaveForever(GameState& state, int reportFd) {
    for (int k = 1;; ++k) {
        ApplyChange(state, k);
        if (!state.SaveCurrentGameState()) _exit(2);
        if (write(reportFd, &k, sizeof k) != sizeof k) _exit(3);
    }
}

int Trials() {
    const char* requested = std::getenv("JORVEL_SAVE_KILL_TRIALS");
    int trials = requested ? std::atoi(requested) : 0;
    return trials > 0 ? trials : 200;
}

// A process killed at any moment of saving leaves the file it replaced or the one it wrote, whole.
// More trials: JORVEL_SAVE_KILL_TRIALS=5000 build/tests/game_tests --gtest_filter='SaveKill*'
TEST(SaveKill, AKilledSaveLeavesTheOldOrTheNewStateWhole) {
    SaveFolder folder;
    folder.Start();
    GameState& state = GameState::Instance();
    const std::string file = state.GameStateFullPath();
    std::mt19937 random(12);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    int tornFilesLeftBehind = 0;

    for (int trial = 0; trial < Trials(); ++trial) {
        ApplyChange(state, 0);
        ASSERT_TRUE(state.SaveCurrentGameState());
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            close(report[0]);
            SaveForever(state, report[1]);
        }
        close(report[1]);
        int first = 0;
        bool started = read(report[0], &first, sizeof first) == sizeof first;
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        ASSERT_TRUE(started) << "the saver stopped before its first save, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saver failed on its own, status " << status;

        int confirmed = first;
        for (int k = 0; read(report[0], &k, sizeof k) == sizeof k;) confirmed = k;
        close(report[0]);

        const std::string saved = Storage::ReadAllText(file).value_or("<missing>");
        ApplyChange(state, confirmed);
        const std::string old = state.ToJson();
        ApplyChange(state, confirmed + 1);
        const std::string next = state.ToJson();
        ASSERT_TRUE(saved == old || saved == next)
            << "trial " << trial << ": after save " << confirmed << " the file holds\n" << saved;

        // The kill may leave the temporary file of the unfinished save; it never is the save file.
        for (const std::string& name : folder.Files())
            if (name != "Jorvel.json") {
                ++tornFilesLeftBehind;
                std::filesystem::remove(folder.File(name));
            }
    }
    RecordProperty("TornTemporaryFiles", tornFilesLeftBehind);
}

}  // namespace
}  // namespace jorvel::test
