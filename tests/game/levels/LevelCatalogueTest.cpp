/*
 * Drives the level list through the persistent managers of the fixture scenes and checks where
 * each request leads. A request changes the current index and announces a faded transition at
 * once, while the active scene changes only when that transition ends, so the tests look at the
 * index and the announcements first and then finish the transition. Several tests write the index
 * or the lists directly to reach a state without playing up to it. Completing a level feeds the
 * saved progress, the level-select queue and the achievements, which are checked too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>

#include "engine/platform/Storage.h"
#include "game/blocks/LevelBlockCompletedEvent.h"
#include "game/levels/LevelSelectEventQueue.h"
#include "game/input/TouchInputManager.h"
#include "game/levels/Settings.h"
#include "game/services/AchievementTracker.h"
#include "game/levels/WorldTypeManager.h"
#include "tests/game/levels/FlowGame.h"

namespace jorvel::test {
namespace {

using TransitionEvent = SceneTransitionManager::TransitionEvent;

// Every faded transition the manager announces, in order.
struct Announcements {
    // The handler captures `this`, so an object must stay where it was built: a copy or a move
    // would leave the handler writing to the old one.
    explicit Announcements(SceneTransitionManager& manager)
        : connection(manager.OnGoingToLoadNewScene.Connect(
              [this](const std::string& scene, TransitionEvent event) { seen.emplace_back(scene, event); })) {}
    std::vector<std::pair<std::string, TransitionEvent>> seen;
    // Declared after `seen` and therefore destroyed before it, so the list outlives the connection
    // that fills it.
    ScopedConnection connection;
};

TEST(LevelCatalogue, CurrentLevelComesFromTheLevelSceneElseFromTheLastPlayedLevel) {
    struct Case {
        const char* startScene;
        const char* lastPlayed;
        int expected;
    };
    // A scene in the list wins over the last played level: LevelB with LevelC gives 1. A scene
    // outside the list falls back to the last played level, so Elsewhere with LevelC gives 2, and
    // when neither is in the list the index is 0.
    for (const Case& c : {Case{"Main", "", 0}, Case{"Main", "Nowhere", 0}, Case{"Main", "LevelC", 2},
                          Case{"LevelB", "LevelC", 1}, Case{"Elsewhere", "LevelC", 2}, Case{"Elsewhere", "Nowhere", 0}}) {
        FlowGame game;
        // Set before the load, because the first scene brings up the manager that works out its
        // index from this value.
        GameState::Instance().SetLastPlayedLevel(c.lastPlayed);
        ASSERT_TRUE(game.Load(c.startScene));
        EXPECT_EQ(FlowGame::Levels().CurrentLevelIndex(), c.expected) << c.startScene << " with " << c.lastPlayed;
    }
}

TEST(LevelCatalogue, AnIndexOutsideTheListHasNoCurrentLevelAndItsReadersDoNothing) {
    FlowGame game;
    ASSERT_TRUE(game.Load("LevelA"));
    LevelManager& levels = FlowGame::Levels();
    Announcements announced(FlowGame::Transitions());
    // The nearest index beyond each end of the list: -1, and 5 for the five fixture levels.
    for (int outside : {-1, static_cast<int>(levels.Levels().size())}) {
        levels._currentLevelIndex = outside;
        EXPECT_EQ(levels.CurrentLevel(), nullptr);
        EXPECT_EQ(levels.CurrentLevelName(), "");
        levels.MarkCurrentLevelCompleted();
        levels.Continue();
        levels.ReloadCurrentLevel();
        levels.LoadNextLevelOrLevelSelect(false);
        EXPECT_EQ(levels.CurrentLevelIndex(), outside);
    }
    // A reader that went on regardless would leave a trace in one of these three places: an
    // announced transition, a recorded completion or a queued event.
    EXPECT_TRUE(announced.seen.empty());
    EXPECT_TRUE(FlowGame::Progress().CompletedLevelsSceneName.empty());
    EXPECT_TRUE(LevelSelectEventQueue::Queue.empty());
}

TEST(LevelCatalogue, ProgressCountsOnlyCountedLevelsAndAWorldWithoutSuchLevelsIsNotAllCompleted) {
    FlowGame game;
    ASSERT_TRUE(game.Load("LevelA"));
    LevelManager& levels = FlowGame::Levels();
    auto level = [](const char* scene, bool challenge, WorldType world, bool ignored = false) {
        LevelData data;
        data.SceneName = scene;
        data.IsChallenge = challenge;
        data.WorldTypeItExistIn = world;
        data.IgnoreFromCompletionData = ignored;
        return data;
    };
    // Three of the four levels count, because Secret is ignored. With M1 and M2 done the percent
    // is 2/3, and it is a fraction, not a number out of a hundred. Mountain is complete even
    // though Secret is not, while F1 keeps Forest open until it is added further down.
    levels._levels = {level("M1", false, WorldType::Mountain), level("M2", false, WorldType::Mountain),
                      level("Secret", false, WorldType::Mountain, true), level("F1", false, WorldType::Forest)};
    GameProfile profile;
    // An edited save file may list a level twice; it still counts once.
    profile.GameProgress.CompletedLevelsSceneName = {"M1", "M2", "M1"};

    LevelProgress progress = levels.GetLevelProgress(profile);
    EXPECT_EQ(progress.NormalLevelsCompleted, 2);
    EXPECT_FLOAT_EQ(progress.NormalLevelsCompletedPercent, 2.0f / 3.0f);
    EXPECT_TRUE(progress.AllNormalMountainLevelsCompleted) << "the ignored level does not clear the flag";
    EXPECT_FALSE(progress.AllNormalForestLevelsCompleted);
    EXPECT_FALSE(progress.AllNormalDesertLevelsCompleted) << "no Desert levels at all";
    EXPECT_FALSE(progress.AllChallengeMountainLevelsCompleted) << "no challenge levels at all";
    EXPECT_EQ(progress.ChallengeLevelsCompleted, 0);
    // Zero divided by zero gives NaN, which compares unequal to everything, so code that shows
    // this percent has to test for it first.
    EXPECT_TRUE(std::isnan(progress.ChallengeLevelsCompletedPercent)) << "0 of 0 challenge levels";

    profile.GameProgress.CompletedLevelsSceneName.push_back("F1");
    EXPECT_TRUE(levels.GetLevelProgress(profile).AllNormalForestLevelsCompleted);
}

TEST(LevelCatalogue, MarkingTheCurrentLevelRecordsSavesAndRecountsOnce) {
    FlowGame game;
    ASSERT_TRUE(game.Load("LevelA"));
    LevelManager& levels = FlowGame::Levels();
    EXPECT_TRUE(levels.HasNotCompletedAnyLevel());

    levels.MarkCurrentLevelCompleted();
    EXPECT_EQ(FlowGame::Progress().CompletedLevelsSceneName, std::vector<std::string>{"LevelA"});
    EXPECT_EQ(levels.CurrentAmountOfNormalLevelsCompleted(), 1);
    EXPECT_FALSE(levels.HasNotCompletedAnyLevel());
    ASSERT_EQ(LevelSelectEventQueue::Queue.size(), 1u);
    EXPECT_EQ(LevelSelectEventQueue::FirstItemOfType<LevelBlockCompletedEvent>()->Level.SceneName, "LevelA");
    // Read back from disk, to show that marking a level also saves. A file that cannot be read
    // becomes an empty string, so the search fails and the test reports it.
    EXPECT_NE(Storage::ReadAllText(GameState::Instance().GameStateFullPath()).value_or("").find("\"LevelA\""),
              std::string::npos);

    // A second completion must add neither a second name to the progress nor a second event to the
    // queue, or the level select would be told twice.
    levels.MarkCurrentLevelCompleted();
    EXPECT_EQ(FlowGame::Progress().CompletedLevelsSceneName.size(), 1u);
    EXPECT_EQ(LevelSelectEventQueue::Queue.size(), 1u);
}

TEST(LevelCatalogue, NextLevelOrHubDependsOnWhetherTheFollowingLevelWasDoneFirst) {
    // `current` is written as the index before the call, and `expectedIndex` is read right after
    // it. `currentAlreadyCompleted` is the argument itself: whether the level had been completed
    // before this time.
    struct Case {
        const char* name;
        int current;
        bool nextCompleted;
        bool currentAlreadyCompleted;
        const char* expectedScene;
        TransitionEvent expectedEvent;
        int expectedIndex;
    };
    // The first two rows differ only in the argument: with LevelB already done, a first completion
    // of LevelA returns to the hub, while a repeat goes on to LevelB. Going to a hub leaves the
    // index alone, so the last row stays at 3.
    for (const Case& c : {
             Case{"first completion, next already done: hub", 0, true, false, "LevelSelectMountain",
                  TransitionEvent::LevelAbove, 0},
             Case{"a repeat completion goes on", 0, true, true, "LevelB", TransitionEvent::LevelAbove, 1},
             Case{"next not done: next level", 0, false, false, "LevelB", TransitionEvent::LevelAbove, 1},
             Case{"a level entered from above", 1, false, false, "LevelC", TransitionEvent::LevelBelow, 2},
             Case{"always back to its own world's hub", 3, false, true, "LevelSelectForest",
                  TransitionEvent::LevelAbove, 3},
         }) {
        FlowGame game;
        ASSERT_TRUE(game.Load("LevelA"));
        LevelManager& levels = FlowGame::Levels();
        // The loaded scene stays LevelA in every row, so the choice must come from the index and
        // not from the active scene.
        levels._currentLevelIndex = c.current;
        // Reads one past the current level, so a row with `nextCompleted` must not use the last
        // index.
        if (c.nextCompleted) FlowGame::Progress().CompletedLevelsSceneName.push_back(levels.Levels()[c.current + 1].SceneName);
        // Connected after the load, so that only the call under test is counted.
        Announcements announced(FlowGame::Transitions());

        levels.LoadNextLevelOrLevelSelect(c.currentAlreadyCompleted);
        ASSERT_EQ(announced.seen.size(), 1u) << c.name;
        EXPECT_EQ(announced.seen[0].first, c.expectedScene) << c.name;
        EXPECT_EQ(announced.seen[0].second, c.expectedEvent) << c.name;
        EXPECT_EQ(levels.CurrentLevelIndex(), c.expectedIndex) << c.name;
        // The active scene is still the old one until the transition has run to its end.
        game.FinishTransition();
        EXPECT_EQ(FlowGame::ActiveScene(), c.expectedScene) << c.name;
    }
}

TEST(LevelCatalogue, LoadersDoNothingWhileATransitionRuns) {
    FlowGame game;
    ASSERT_TRUE(game.Load("LevelA"));
    LevelManager& levels = FlowGame::Levels();
    Announcements announced(FlowGame::Transitions());

    levels.LoadLevelFromLevelIndex(1);
    // The transition must still be running after these frames, or the refused calls below would
    // prove nothing; the ASSERT ends the test if it is not.
    game.Step(10);
    ASSERT_TRUE(FlowGame::Transitions().IsCurrentlyTransitioning());
    levels.LoadNextLevelOrLevelSelect(false);
    levels.LoadNextLevel();
    levels.LoadPreviousLevel();
    levels.LoadLevelFromLevelIndex(3);
    levels.ReloadCurrentLevel();
    levels.Continue();
    levels.LoadNextLevelDirectly();
    // Still the index of the first request. Had a refused call moved it, the index and the scene
    // that arrives would name different levels.
    EXPECT_EQ(levels.CurrentLevelIndex(), 1);
    EXPECT_EQ(announced.seen.size(), 1u);

    game.FinishTransition();
    EXPECT_EQ(FlowGame::ActiveScene(), "LevelB");
    EXPECT_EQ(GameState::Instance().ActiveProfile().LastPlayedLevel, "LevelB");
}

TEST(LevelCatalogue, ASceneTheGameDoesNotHaveIsRefusedAndLaterNavigationStillWorks) {
    FlowGame game;
    ASSERT_TRUE(game.Load("LevelA"));
    LevelManager& levels = FlowGame::Levels();
    // Entry 4 is the one whose scene is not built. The refusal comes before a transition starts,
    // so there is no history entry and no running transition to block the next request.
    levels.LoadLevelFromLevelIndex(4);
    EXPECT_TRUE(game.LoggedError("Cannot change to the scene 'Missing'"));
    EXPECT_FALSE(FlowGame::Transitions().IsCurrentlyTransitioning());
    EXPECT_TRUE(FlowGame::Transitions().EventHistory().empty());

    levels.LoadLevelFromLevelIndex(2);
    game.FinishTransition();
    EXPECT_EQ(FlowGame::ActiveScene(), "LevelC");
}

TEST(LevelCatalogue, CompletionsReachTheAchievementTracker) {
    FlowGame game;
    ASSERT_TRUE(game.Load("LevelA"));
    LevelManager& levels = FlowGame::Levels();
    // Neither level sets a world, and both count as Mountain by default.
    LevelData tower;
    tower.SceneName = "LightTower";
    LevelData hill;
    hill.SceneName = "Hill";
    levels._levels = {tower, hill};
    LocalAchievementStore& store = AchievementTracker::Instance()->Store();

    levels._currentLevelIndex = 0;
    // LightTower alone earns the normal-game achievement, but Hill is still open, so the world's
    // own achievement has to wait for the second completion.
    levels.MarkCurrentLevelCompleted();
    EXPECT_TRUE(store.IsUnlocked(AchievementTracker::NormalGameKey));
    EXPECT_FALSE(store.IsUnlocked(AchievementTracker::WinterNormalKey));
    levels._currentLevelIndex = 1;
    levels.MarkCurrentLevelCompleted();
    EXPECT_TRUE(store.IsUnlocked(AchievementTracker::WinterNormalKey)) << "every Mountain level done";
    // With no level in that world, "all done" must not come out true merely because nothing is
    // left to do.
    EXPECT_FALSE(store.IsUnlocked(AchievementTracker::SummerNormalKey)) << "a world without levels earns nothing";
}

TEST(LevelCatalogue, TheDemoEditionPlaysTheDemoListAndReturnsToTheDemoHub) {
    FlowGame game;
    ASSERT_TRUE(game.Load("LevelA"));
    LevelManager& levels = FlowGame::Levels();
    LevelData demo;
    demo.SceneName = "LevelB";
    // Two switches with the same name do different work: this one makes the level name the demo
    // hub although its world is Desert, and the one in the settings picks which list Levels()
    // returns.
    demo.DemoMode = true;
    demo.WorldTypeItExistIn = WorldType::Desert;
    levels._demoLevels = {demo};
    levels._globalSettings = std::make_shared<Settings>();
    levels._globalSettings->DemoMode = true;
    ASSERT_EQ(levels.Levels().size(), 1u);
    EXPECT_EQ(levels.Levels()[0].WorldTypeAsSceneName(), "LevelSelectDemo");
    levels._globalSettings.reset();
    EXPECT_EQ(levels.Levels().size(), 5u) << "no settings: the full list";
}

TEST(LevelCatalogue, TheTouchResetReloadsTheLevelInEveryScene) {
    FlowGame game;
    ASSERT_TRUE(game.Load("SpawnHub"));
    LevelManager& levels = FlowGame::Levels();
    // Neither SpawnHub nor Portal is LevelA, so the reload below can only have taken its target
    // from this index.
    levels._currentLevelIndex = 0;
    // Each scene has a touch hub of its own; the catalogue outlives them.
    FlowGame::Transitions().TransitionToNewScene("Portal", TransitionEvent::Other);
    game.FinishTransition();
    Announcements announced(FlowGame::Transitions());
    // Looked up after the scene change, so this is the hub that belongs to Portal and not the one
    // from SpawnHub.
    ASSERT_NE(TouchInputManager::Instance(), nullptr);
    TouchInputManager::Instance()->OnResetLevelRequest();
    ASSERT_EQ(announced.seen.size(), 1u);
    EXPECT_EQ(announced.seen[0].first, "LevelA");
}

TEST(LevelCatalogue, UnlockingEveryLevelNeedsTheDebugSwitch) {
    FlowGame game;
    ASSERT_TRUE(game.Load("LevelA"));
    LevelManager& levels = FlowGame::Levels();
    // The switch is off here, so the call must leave the counts at 0.
    levels.UnlockAllLevels();
    EXPECT_EQ(levels.CurrentAmountOfNormalLevelsCompleted(), 0);
    levels.EnableLevelDebugShortcuts = true;
    levels.UnlockAllLevels();
    // Far more than the five fixture levels, so once unlocked the count no longer comes from the
    // completed levels in the list.
    EXPECT_EQ(levels.CurrentAmountOfNormalLevelsCompleted(), 999);
    EXPECT_EQ(levels.CurrentAmountOfChallengeLevelsCompleted(), 999);
}

TEST(LevelSelectEventQueue, FirstItemOfTypeLooksOnlyAtTheHead) {
    struct LookAtRequest final : LevelSelectEventQueue::Item {};
    FlowGame game;
    LevelData level;
    level.SceneName = "LevelA";
    // The wanted event is second, behind an item of another type. FirstItemOfType therefore finds
    // nothing, while AllItemsOfType searches the whole queue and finds one. Once the head is
    // erased, the event is first and both can see it.
    LevelSelectEventQueue::Queue = {std::make_shared<LookAtRequest>(), std::make_shared<LevelBlockCompletedEvent>(level)};
    EXPECT_EQ(LevelSelectEventQueue::FirstItemOfType<LevelBlockCompletedEvent>(), nullptr);
    EXPECT_EQ(LevelSelectEventQueue::AllItemsOfType<LevelBlockCompletedEvent>().size(), 1u);
    LevelSelectEventQueue::Queue.erase(LevelSelectEventQueue::Queue.begin());
    ASSERT_NE(LevelSelectEventQueue::FirstItemOfType<LevelBlockCompletedEvent>(), nullptr);
}

TEST(WorldTypeManager, FollowsTheCurrentLevelAndTheHubsAndSpeaksOnlyOnAChange) {
    FlowGame game;
    ASSERT_TRUE(game.Load("LevelD"));
    auto& worlds = *FindObjectOfType<WorldTypeManager>();
    EXPECT_EQ(worlds.CurrentWorldType(), WorldType::Forest);
    std::vector<WorldType> changes;
    // Connected after the first world is known, so Forest is not among the recorded changes.
    ScopedConnection listening = worlds.OnWorldTypeChanged.Connect([&](WorldType w) { changes.push_back(w); });
    // Starting in Forest, the Forest hub changes nothing, the Mountain hub gives the first change,
    // LevelA the second, and Elsewhere stays at Other. Four loads, two changes.
    for (const char* scene : {"LevelSelectForest", "LevelSelectMountain", "LevelA", "Elsewhere"}) {
        FlowGame::Transitions().TransitionToNewScene(scene, TransitionEvent::Other);
        game.FinishTransition();
    }
    // LevelA is not the current level (LevelD is), so it counts as no world's hub: Other.
    EXPECT_EQ(changes, (std::vector<WorldType>{WorldType::Mountain, WorldType::Other}));
}

}  // namespace
}  // namespace jorvel::test
