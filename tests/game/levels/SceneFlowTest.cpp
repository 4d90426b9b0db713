/*
 * Checks how the game moves between scenes and what the scene that arrives makes of the way it was
 * reached. A faded transition announces itself at once, holds the new scene back for a second and
 * adds its event to a history; a direct load skips all of that. The hub scene reads the last event
 * to decide where the player stands, and the start scene picks its target from the saved progress.
 * The tests advance the clock by hand, so their times must be read as running sums.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/ActionManager.h"
#include "game/core/Player.h"
#include "game/core/PlayerDirectionIndicator.h"
#include "game/core/PlayerEvent.h"
#include "game/core/PlayerMovementManager.h"
#include "game/levels/MainScene.h"
#include "tests/game/levels/FlowGame.h"

namespace jorvel::test {
namespace {

using TransitionEvent = SceneTransitionManager::TransitionEvent;

TEST(SceneTransition, HoldsTheLoadedSceneBackForItsMinimumTimeAndTracesTheFactor) {
    FlowGame game;
    ASSERT_TRUE(game.Load("LevelA"));
    // Long enough for the factor to reach its idle value of 1 before the trace starts.
    game.Advance(2.0);
    SceneTransitionManager& transitions = FlowGame::Transitions();
    EXPECT_FLOAT_EQ(transitions.TransitionFactor(), 1.0f) << "idle";

    transitions.TransitionToNewScene("LevelB", TransitionEvent::LevelAbove);
    EXPECT_FLOAT_EQ(transitions.TransitionFactor(), 0.0f);
    game.Advance(0.5);
    // The factor climbs from 0 to 0.5 during the second before the swap and from 0.5 to 1 during
    // the second after it, so 0.5 s gives 0.25.
    EXPECT_NEAR(transitions.TransitionFactor(), 0.25f, 0.01f);
    game.Advance(0.4);
    EXPECT_EQ(FlowGame::ActiveScene(), "LevelA") << "loaded long ago, still held back";
    EXPECT_TRUE(transitions.IsCurrentlyTransitioning());
    // 1.1 s in total: the scene came in at about 1 s, and the 0.1 s since then puts the factor
    // near 0.55. The wider tolerance allows for the frames around the swap.
    game.Advance(0.2);
    EXPECT_EQ(FlowGame::ActiveScene(), "LevelB");
    EXPECT_FALSE(transitions.IsCurrentlyTransitioning());
    EXPECT_NEAR(transitions.TransitionFactor(), 0.55f, 0.06f);

    // A request 0.2 s after the scene came in still waits a full second of its own.
    game.Advance(0.2);
    transitions.TransitionToNewScene("LevelC", TransitionEvent::LevelBelow);
    // Back to 0 although the previous fade had not reached 1: a new request restarts the trace and
    // does not carry on from the old value.
    EXPECT_NEAR(transitions.TransitionFactor(), 0.0f, 0.01f);
    game.Advance(0.9);
    EXPECT_EQ(FlowGame::ActiveScene(), "LevelB");
    game.Advance(0.2);
    EXPECT_EQ(FlowGame::ActiveScene(), "LevelC");
    game.Advance(0.5);
    EXPECT_NEAR(transitions.TransitionFactor(), 0.75f, 0.06f);
    // Past the full second after the swap, where the factor stays at 1.
    game.Advance(0.6);
    EXPECT_FLOAT_EQ(transitions.TransitionFactor(), 1.0f);
    EXPECT_EQ(transitions.EventHistory(), (std::vector<TransitionEvent>{TransitionEvent::LevelAbove, TransitionEvent::LevelBelow}));
}

TEST(SceneTransition, ADirectLoadLeavesTheHistoryAndTheFlagsAlone) {
    FlowGame game;
    ASSERT_TRUE(game.Load("LevelA"));
    SceneTransitionManager& transitions = FlowGame::Transitions();
    // Puts one entry in the history, so that the direct load has something it could wrongly
    // change.
    transitions.TransitionToNewScene("LevelB", TransitionEvent::LevelSelectBelow);
    game.FinishTransition();
    std::vector<std::string> direct;
    ScopedConnection listening =
        transitions.OnGoingToLoadNewSceneDirectly.Connect([&](const std::string& scene) { direct.push_back(scene); });

    transitions.LoadSceneDirectly("LevelC", TransitionEvent::LevelAbove);
    EXPECT_FALSE(transitions.IsCurrentlyTransitioning());
    // One frame is enough, because a direct load has no minimum time.
    game.Step();
    EXPECT_EQ(FlowGame::ActiveScene(), "LevelC");
    EXPECT_EQ(direct, std::vector<std::string>{"LevelC"});
    EXPECT_EQ(transitions.EventHistory(), std::vector<TransitionEvent>{TransitionEvent::LevelSelectBelow});
}

TEST(SceneTransition, ThePersistentManagerIsMadeOnceAndKeepsTheCurrentLevelAcrossLoads) {
    FlowGame game;
    ASSERT_TRUE(game.Load("LevelA"));
    FlowGame::Levels().LoadLevelFromLevelIndex(1);
    game.FinishTransition();
    // Elsewhere is not in the level list, so the index must survive both the load and a scene that
    // matches no level.
    FlowGame::Transitions().TransitionToNewScene("Elsewhere", TransitionEvent::Other);
    game.FinishTransition();
    EXPECT_EQ(FlowGame::ActiveScene(), "Elsewhere");
    // The fixture scenes each spawn the persistent manager, so a second one would show up here
    // after three loads.
    EXPECT_EQ(FindObjectsOfType<SceneTransitionManager>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<LevelManager>().size(), 1u);
    EXPECT_EQ(FlowGame::Levels().CurrentLevelIndex(), 1);
    EXPECT_EQ(FlowGame::Transitions().EventHistory().size(), 2u);
}

TEST(SceneTransition, TheAnnouncementEmptiesTheUndoHistoryAndHidesTheDirectionIndicator) {
    FlowGame game;
    ASSERT_TRUE(game.Load("SpawnHub"));
    // Something has to be in the history first, or finding it empty below would prove nothing.
    ActionManager::AddPlayerEvent(std::make_shared<PlayerEvent>());
    PlayerDirectionIndicator* indicator = FindObjectOfType<Player>()->DirectionIndicator();
    ASSERT_NE(indicator, nullptr);
    ASSERT_TRUE(indicator->_isActive);

    FlowGame::Transitions().TransitionToNewScene("LevelA", TransitionEvent::Other);
    // Checked before the transition finishes, so the announcement must have done this and not the
    // unloading of the old scene.
    EXPECT_TRUE(ActionManager::PlayerEvents.empty());
    EXPECT_FALSE(indicator->_isActive);
    game.FinishTransition();
    EXPECT_EQ(FlowGame::ActiveScene(), "LevelA");
}

TEST(StartChain, MainSendsANewPlayerToTheFirstLevelAndAnyOtherToTheMainMenu) {
    for (bool completedOne : {false, true}) {
        FlowGame game;
        if (completedOne) {
            // Set before Main is loaded, because that scene decides by it. Any completed level
            // will do: LevelB is not the first one, yet the player no longer counts as new.
            FlowGame::Progress().CompletedLevelsSceneName = {"LevelB"};
            GameState::Instance().SaveCurrentGameState();
        }
        ASSERT_TRUE(game.Load("Main"));
        auto* cover = GameObject::Find("Cover")->GetComponent<CanvasGroup>();
        EXPECT_EQ(FindObjectOfType<MainScene>()->IsNewPlayer(), !completedOne);
        game.Advance(0.45);
        EXPECT_FLOAT_EQ(cover->alpha, 1.0f) << "the cover waits for the way out";
        // Now 1.05 s after the load; the cover must have started to fade but need not be gone.
        game.Advance(0.6);
        EXPECT_LT(cover->alpha, 1.0f) << "leaving Main fades its cover";
        game.FinishTransition();
        EXPECT_EQ(FlowGame::ActiveScene(), completedOne ? "MainMenu" : "LevelA");
    }
}

struct SpawnCase {
    const char* name;
    TransitionEvent event;
    Vector3 player;
    int currentLevel = 1;
};

class PlayerSpawn : public ::testing::TestWithParam<SpawnCase> {};

TEST_P(PlayerSpawn, PlacesThePlayerAsTheLastTransitionSays) {
    const SpawnCase& c = GetParam();
    FlowGame game;
    ASSERT_TRUE(game.Load("LevelA"));
    // Set before the hub loads, because the block the player is put beside belongs to the current
    // level. The default of 1 is LevelB.
    FlowGame::Levels()._currentLevelIndex = c.currentLevel;
    FlowGame::Transitions().TransitionToNewScene("SpawnHub", c.event);
    game.FinishTransition();
    // Leaves time for the fall or the rise to end, so that the position read below is the final
    // one.
    game.Advance(3.0);
    Player& player = *FindObjectOfType<Player>();
    EXPECT_EQ(player.transform().position(), c.player);
    // Only this case has both the event and a level whose block can be found. The companion then
    // ends on the same x and y as the player, three units away along z.
    if (c.event == TransitionEvent::LevelAbove && c.currentLevel == 1) {
        EXPECT_EQ(GameObject::Find("Companion")->transform().position(), Vector3(4, 1, -1))
            << "extra objects are put beside the block with the player";
        PlayerMovementManager& movement = *player.MovementManager();
        EXPECT_TRUE(movement.CheckIfDirectionIsLandable(movement.CurrentChosenDirection()))
            << "no look direction: the movement manager picks a landable one";
    }
}

// The last row repeats the event of the first without a current level, so the player stays at (2,
// 1, 0), just as for Other. The row names become part of the test names, so GoogleTest needs them
// unique and limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Events, PlayerSpawn,
    ::testing::Values(SpawnCase{"BesideTheLevelBlock", TransitionEvent::LevelAbove, {4, 1, -4}},
                      SpawnCase{"FallsFromAbove", TransitionEvent::LevelSelectBelow, {0, 1, 0}},
                      SpawnCase{"RisesFromBelow", TransitionEvent::LevelSelectAbove, {0, -1, 0}},
                      SpawnCase{"StaysWhereTheSceneHasIt", TransitionEvent::Other, {2, 1, 0}},
                      SpawnCase{"NoCurrentLevelNoBlock", TransitionEvent::LevelAbove, {2, 1, 0}, -1}),
    [](const ::testing::TestParamInfo<SpawnCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace jorvel::test
