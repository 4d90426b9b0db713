/*
 * Plays the goal block on small fixture levels and checks what it does to the player, the saved
 * progress, the undo list and the next scene. Each test loads a level, slides the player until
 * nothing moves, and then advances game time past the goal's one second wait. The order matters,
 * since the completion is saved on contact while the scene change starts only after the wait. The
 * other cases make sure that a block reaching the goal finishes nothing.
 */
#include <gtest/gtest.h>

#include "game/blocks/GoalBlock.h"
#include "game/core/ActionManager.h"
#include "game/core/BlockDestroyer.h"
#include "game/core/Player.h"
#include "tests/game/hubs/HubGame.h"

namespace jorvel::test {
namespace {

TEST(GoalBlock, SwallowsThePlayerRecordsTheLevelAndMovesOnASecondLater) {
    HubGame game;
    ASSERT_TRUE(game.Load("GoalLevel"));
    game.Slide("Right");
    ASSERT_EQ(HubGame::Find("Player"), nullptr) << "the player is gone into the goal";
    EXPECT_TRUE(HubGame::Get<BlockDestroyer>("Goal").IsDestroyed());
    EXPECT_TRUE(HubGame::Progress().LevelIsCompleted(*HubGame::Levels().TryGetLevelDataFromSceneName("GoalLevel")));
    EXPECT_EQ(game.SavedProgress()["CompletedLevelsSceneName"], Json::array({"GoalLevel"})) << "saved at once";

    // Nothing to undo: the turns would bring back blocks stuck to a player that is gone.
    EXPECT_TRUE(ActionManager::PlayerEvents.empty());
    // The list is already empty here, so this checks that an undo on an empty list neither adds a
    // turn nor fails.
    InputSystem::Instance().SimulateAction("Undo");
    game.Step();
    EXPECT_TRUE(ActionManager::PlayerEvents.empty());

    game.Advance(0.8);
    EXPECT_FALSE(HubGame::Transitions().IsCurrentlyTransitioning()) << "the goal waits a second";
    // 0.8 and 0.25 make 1.05 seconds, just past the wait.
    game.Advance(0.25);
    EXPECT_TRUE(HubGame::Transitions().IsCurrentlyTransitioning());
    game.FinishTransition();
    EXPECT_EQ(HubGame::ActiveScene(), "SecondLevel");
    EXPECT_NE(HubGame::Find("CompleteSound"), nullptr) << "the completion sound plays on in the next level";
}

TEST(GoalBlock, ABlockPushedIntoTheGoalOnlyBouncesOffIt) {
    HubGame game;
    ASSERT_TRUE(game.Load("GoalLevel"));
    // The crate flies forward into the far goal; the player stays behind it.
    game.Slide(nullptr);
    EXPECT_EQ(HubGame::Find("Crate")->transform().position(), Vector3(0, 0, 5));
    EXPECT_FALSE(HubGame::Get<BlockDestroyer>("FarGoal").IsDestroyed());
    EXPECT_FALSE(HubGame::Get<GoalBlock>("FarGoal").IsCompletingLevel());
    // Longer than the goal's wait, so a completion started by the crate would show up in the
    // checks below.
    game.Advance(1.5);
    EXPECT_FALSE(HubGame::Transitions().IsCurrentlyTransitioning());
    EXPECT_TRUE(HubGame::Progress().CompletedLevelsSceneName.empty());
    EXPECT_NE(HubGame::Find("Player"), nullptr);
    EXPECT_EQ(ActionManager::PlayerEvents.size(), 1u) << "the push stays undoable";
}

TEST(GoalBlock, ABlockStuckToThePlayerThatReachesTheGoalFirstDoesNotFinish) {
    HubGame game;
    ASSERT_TRUE(game.Load("StickyGoal"));
    game.Slide("Right");
    // The first slide is setup: Sticky has to be at x = 3 before the second one carries it two
    // units on to x = 5.
    ASSERT_EQ(HubGame::Find("Sticky")->transform().position(), Vector3(3, 0, 0));
    game.Slide("Right");
    EXPECT_EQ(HubGame::Find("Sticky")->transform().position(), Vector3(5, 0, 0)) << "carried against the goal";
    EXPECT_NE(HubGame::Find("Player"), nullptr);
    EXPECT_FALSE(HubGame::Get<BlockDestroyer>("Goal").IsDestroyed());
    game.Advance(1.5);
    EXPECT_TRUE(HubGame::Progress().CompletedLevelsSceneName.empty());
}

// What follows a goal: the next level, or the hub when the player comes back to a level already done
// before the next one, or the level says so.
TEST(GoalBlock, LeadsToTheNextLevelOrTheHubAsTheCatalogueDecides) {
    struct Case {
        const char* level;
        std::vector<std::string> completedBefore;
        const char* expected;
    };
    // The second and third rows differ only in GoalLevel itself. With SecondLevel done, a first
    // completion of GoalLevel leads to the hub, while a replay of it leads on to SecondLevel.
    const Case cases[] = {
        {"GoalLevel", {}, "SecondLevel"},
        {"GoalLevel", {"SecondLevel"}, "LevelSelectMountain"},
        {"GoalLevel", {"GoalLevel", "SecondLevel"}, "SecondLevel"},
        {"ForestLevel", {}, "LevelSelectForest"},
    };
    for (const Case& c : cases) {
        HubGame game;
        ASSERT_TRUE(game.Load(c.level));
        // Comes after Load because the names are looked up in the catalogue, and before the slide
        // so that the goal finds these levels already completed.
        HubGame::Complete(c.completedBefore);
        game.Slide("Right");
        game.Advance(1.1);
        game.FinishTransition();
        EXPECT_EQ(HubGame::ActiveScene(), c.expected) << c.level << " after " << c.completedBefore.size();
    }
}

}  // namespace
}  // namespace jorvel::test
