/*
 * These tests send the two global input actions into a running game and check which scene the
 * resulting transition reaches and which event it records. A manager is added to the loaded scene
 * first, then the action is simulated and a few frames are run so that it can respond.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "game/input/GlobalInputManager.h"
#include "tests/game/levels/FlowGame.h"

namespace jorvel::test {
namespace {

using TransitionEvent = SceneTransitionManager::TransitionEvent;

// The action names must be set before the Step at the end, which gives the new manager its first
// frame; they match the names the tests simulate.
void AddGlobalInput(FlowGame& game) {
    GlobalInputManager& manager = GameObject::Create("GlobalInput").AddComponent<GlobalInputManager>();
    manager._goToMenuActionReference.action = "GoToMenu";
    manager._goToLevelSelectActionReference.action = "GoToLevelSelect";
    game.Step();
}

TEST(GlobalInput, TheMenuActionLeadsToTheMainMenuUnlessAlreadyThere) {
    FlowGame game;
    ASSERT_TRUE(game.Load("LevelB"));
    AddGlobalInput(game);
    InputSystem::Instance().SimulateAction("GoToMenu");
    game.Step(2);
    EXPECT_TRUE(FlowGame::Transitions().IsCurrentlyTransitioning());
    // A second press while the transition runs changes nothing.
    InputSystem::Instance().SimulateAction("GoToMenu");
    game.FinishTransition();
    EXPECT_EQ(FlowGame::ActiveScene(), "MainMenu");
    // A single entry shows that the second press neither started nor queued another transition.
    EXPECT_EQ(FlowGame::Transitions().EventHistory(), (std::vector<TransitionEvent>{TransitionEvent::Other}));

    // The menu scene gets its own manager, so the missing transition below comes from already
    // being there and not from nobody listening.
    AddGlobalInput(game);
    InputSystem::Instance().SimulateAction("GoToMenu");
    game.Step(2);
    EXPECT_FALSE(FlowGame::Transitions().IsCurrentlyTransitioning()) << "already in the main menu";
}

TEST(GlobalInput, TheLevelSelectActionOpensTheHubOfTheCurrentLevelsWorld) {
    FlowGame game;
    ASSERT_TRUE(game.Load("LevelD"));
    AddGlobalInput(game);
    InputSystem::Instance().SimulateAction("GoToLevelSelect");
    game.Step(2);
    game.FinishTransition();
    EXPECT_EQ(FlowGame::ActiveScene(), "LevelSelectForest");
    EXPECT_EQ(FlowGame::Transitions().EventHistory().back(), TransitionEvent::LevelAbove);
}

}  // namespace
}  // namespace jorvel::test
