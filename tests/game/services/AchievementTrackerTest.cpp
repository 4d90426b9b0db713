/*
 * Checks how landings, recounts and finished games turn into unlocked achievements, on-screen
 * notices and the saved achievement file. Most cases start an engine on a temporary folder, add a
 * tracker to it and feed it landings or progress directly; one plays real moves in a test level
 * instead. The clock moves only through explicit steps, so the timing of landings and notices is
 * exact. Restarting on the same folder shows what survives a run.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/serialize/ContentLoader.h"
#include "game/levels/LevelProgress.h"
#include "game/services/AchievementNotice.h"
#include "game/services/AchievementTracker.h"
#include "tests/game/TestLevel.h"
#include "tests/game/save/SaveFolder.h"

namespace jorvel::test {
namespace {

AchievementTracker& AddTracker() { return GameObject::Create("PersistentManager").AddComponent<AchievementTracker>(); }

// Makes an empty scene of that name the active one.
void EnterScene(const SaveFolder& folder, Engine& engine, const std::string& name) {
    // The scene's file lives in the test's folder and has to be registered under its name before
    // the load. The zero-length step afterwards lets the engine process the load without adding
    // time between landings.
    folder.Write(name + ".json", R"({"objects": []})");
    ContentLoader::RegisterSceneFile(name, folder.File(name + ".json"));
    SceneManager::LoadScene(name);
    engine.Step(0.0);
}

struct Landing {
    // The engine is stepped by this much before the landing is reported, so the gaps add up along
    // the list and the first entry uses 0.
    double secondsAfterPrevious;
    Vector3 position;
};

TEST(AchievementTracker, FourLandingsOnFourBlocksWithinASecondAreFast) {
    const Vector3 a{0, 0, 0}, b{1, 0, 0}, c{1, 1, 0}, d{0, 1, 0};
    // What counts is the time from the first to the last of four landings, which is three gaps: 3
    // x 0.3 = 0.9 s earns it, 3 x 0.34 = 1.02 s does not. In the two five-landing cases the first
    // entry falls out of the window, leaving gaps of 0.1 + 0.1 + 0.1 = 0.3 s and 0.2 + 0.2 + 0.2 =
    // 0.6 s.
    const struct {
        const char* what;
        std::vector<Landing> landings;
        bool earned;
    } cases[] = {
        {"four blocks 0.3 s apart", {{0, a}, {0.3, b}, {0.3, c}, {0.3, d}}, true},
        {"four blocks, just too slow", {{0, a}, {0.34, b}, {0.34, c}, {0.34, d}}, false},
        {"bouncing between two", {{0, a}, {0.1, b}, {0.1, a}, {0.1, b}, {0.1, a}, {0.1, b}}, false},
        {"a repeat inside four", {{0, a}, {0.1, b}, {0.1, a}, {0.1, c}}, false},
        {"the fifth drops the first", {{0, a}, {0.8, b}, {0.1, c}, {0.1, d}, {0.1, a}}, true},
        {"a slow start, then fast", {{0, a}, {5, b}, {0.2, c}, {0.2, d}, {0.2, a}}, true},
    };
    for (const auto& testCase : cases) {
        // Unlocks are written to the folder, so each case needs a new one; otherwise an earned
        // case would leave the achievement unlocked for the next.
        SaveFolder folder;
        Engine& engine = folder.Start();
        AchievementTracker& tracker = AddTracker();
        engine.Step(0.0);
        for (const Landing& landing : testCase.landings) {
            engine.Step(landing.secondsAfterPrevious);
            tracker.TrackPlayerMovement(landing.position);
            EXPECT_LE(tracker._playerMoveData.size(), 4u);
        }
        EXPECT_EQ(tracker.Store().IsUnlocked(AchievementTracker::SuperSonicKey), testCase.earned) << testCase.what;
    }
}

TEST(AchievementTracker, MenuAndHubLandingsNeverCountTheDemoHubIncluded) {
    for (const char* scene : {"MainMenu", "ProfileSelect", "LevelSelectMountain", "LevelSelectDescend", "LevelSelectDemo"}) {
        SaveFolder folder;
        Engine& engine = folder.Start();
        AchievementTracker& tracker = AddTracker();
        // EnterScene replaces the active scene, and the tracker has to survive that for the
        // reference to stay usable.
        SceneManager::DontDestroyOnLoad(tracker.gameObject());
        EnterScene(folder, engine, scene);
        ASSERT_EQ(SceneManager::GetActiveScene().name(), scene);
        // Four different places 0.1 s apart span 0.3 s, which would earn the achievement in a
        // level, so the scene's name is what keeps it locked here.
        for (int i = 0; i < 4; ++i) {
            engine.Step(0.1);
            tracker.TrackPlayerMovement({static_cast<float>(i), 0, 0});
        }
        EXPECT_TRUE(tracker._playerMoveData.empty()) << scene;
        EXPECT_FALSE(tracker.Store().IsUnlocked(AchievementTracker::SuperSonicKey)) << scene;
    }
}

TEST(AchievementTracker, QuickMovesOfThePlayerEarnTheSpeedAchievementWithANotice) {
    TestLevel level;
    AchievementTracker& tracker = AddTracker();
    PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
    // Each block stops one slide of a closed loop: from the origin right to (2,0,0), up to
    // (2,2,0), left to (0,2,0) and down to the origin again. The tracker must record the block
    // that was struck, for example (3,0,0), and not the cell where the player stopped.
    const Vector3 blocks[] = {{3, 0, 0}, {2, 3, 0}, {-1, 2, 0}, {0, -1, 0}};
    for (Vector3 block : blocks) level.AddBlock(block);
    level.Begin();
    level.Step(2);
    for (Vector3 direction : {Vector3::right(), Vector3::up(), Vector3::left(), Vector3::down()}) {
        level.Move(player, direction);
        level.Step();
        while (TestLevel::MoverOf(player).IsCurrentlyMoving()) level.Step();
        level.Step(2);
    }
    ASSERT_EQ(tracker._playerMoveData.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tracker._playerMoveData[i].Position, blocks[i]) << "the struck block's place";
    EXPECT_TRUE(tracker.Store().IsUnlocked(AchievementTracker::SuperSonicKey));
    ASSERT_TRUE(tracker.Notice());
    level.Step(30);
    EXPECT_EQ(tracker.Notice()->ShownTitle(), AchievementTracker::TitleOf(AchievementTracker::SuperSonicKey));
    level.Advance(5.0);
    EXPECT_EQ(tracker.Notice()->ShownTitle(), "") << "the notice is short";
}

TEST(AchievementTracker, RecountsHandOverEveryEarnedWorldAndTheStoreKeepsFirstUnlocksOnly) {
    SaveFolder folder;
    Engine& engine = folder.Start();
    AchievementTracker& tracker = AddTracker();
    engine.Step(0.0);

    LevelProgress progress;
    progress.AllNormalForestLevelsCompleted = true;
    progress.AllChallengeDesertLevelsCompleted = true;
    progress.AllNormalMountainLevelsCompleted = true;
    tracker.CheckForLevelCompleteAchievement(progress);
    // The challenge flag was set second but its key comes last: the order is that of the tracker's
    // own checks, and the file and the notices below keep it.
    EXPECT_EQ(tracker.Store().UnlockedKeys(),
              (std::vector<std::string>{"JORVEL_WINTER_N_LEVELS", "JORVEL_SUMMER_N_LEVELS", "JORVEL_AUTUMN_H_LEVELS"}));
    tracker.UnlockHardGameCompleted();
    tracker.UnlockNormalGameCompleted();
    EXPECT_TRUE(folder.Logged(folder.infos, "Unlock hard game achievement"));

    // Titles queue up and show one after another.
    std::vector<std::string> shown;
    // 1500 frames make 25 s, which has to be enough for all five queued titles to appear and go.
    for (int frame = 0; frame < 60 * 25; ++frame) {
        engine.Step(1.0 / 60.0);
        const std::string& title = tracker.Notice()->ShownTitle();
        // A title stays up for many frames, so it is noted just when it differs from the last one;
        // blank frames between titles are skipped.
        if (!title.empty() && (shown.empty() || shown.back() != title)) shown.push_back(title);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Winter Wanderer", "Summer Stroller", "Master of Autumn",
                                               "Out of the Dark", "Light at the Top"}));

    // The next run remembers: repeats neither unlock nor show anything.
    Engine& next = folder.Start();
    AchievementTracker& again = AddTracker();
    next.Step(0.0);
    again.CheckForLevelCompleteAchievement(progress);
    again.UnlockHardGameCompleted();
    // The notice stays null because nothing was newly unlocked in this run.
    EXPECT_EQ(again.Notice(), nullptr);
    EXPECT_EQ(folder.ReadJson("Achievements.json")["Unlocked"],
              Json::array({"JORVEL_WINTER_N_LEVELS", "JORVEL_SUMMER_N_LEVELS", "JORVEL_AUTUMN_H_LEVELS", "JORVEL_C_GAME",
                           "JORVEL_N_GAME"}));
}

TEST(AchievementTracker, AnUnreadableAchievementFileIsKeptAsideAndASecondTrackerGoes) {
    SaveFolder folder;
    // The text breaks off inside a key and has to be in place before the tracker starts, so that
    // the tracker meets it on loading.
    folder.Write("Achievements.json", "{\"Unlocked\": [\"JORVEL_N_GA");
    Engine& engine = folder.Start();
    AchievementTracker& tracker = AddTracker();
    GameObject& duplicate = GameObject::Create("Duplicate");
    duplicate.AddComponent<AchievementTracker>();
    engine.Step(0.0);
    // The tracker added first stays the instance; the second one's whole object is gone after a
    // single step.
    EXPECT_EQ(AchievementTracker::Instance(), &tracker);
    EXPECT_EQ(GameObject::Find("Duplicate"), nullptr);

    tracker.UnlockNormalGameCompleted();
    // The broken text is kept unchanged under the other name, while the new file holds just the
    // key unlocked now. Nothing is salvaged from the cut-off list.
    EXPECT_EQ(folder.Read("Achievements.unreadable.json"), "{\"Unlocked\": [\"JORVEL_N_GA");
    EXPECT_EQ(folder.ReadJson("Achievements.json")["Unlocked"], Json::array({"JORVEL_N_GAME"}));
    EXPECT_TRUE(folder.Logged(folder.errors, "Achievements.json cannot be read; it is kept as "));
}

}  // namespace
}  // namespace jorvel::test
