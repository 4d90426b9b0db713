/*
 * These tests run small scene components frame by frame through the FlowGame fixture and check
 * what they leave behind: the active scene, the transition history, visibility flags, alpha values
 * and colours. Some objects come from a loaded fixture scene; others are made in code and get
 * their fields set before the next Step or Advance lets them run. Input, tweens, the event queue
 * and the transition manager are reached through static access, so a test builds its FlowGame
 * first. Step runs frames and Advance runs game time, which is why the order and the size of these
 * calls decide what an expectation sees.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/blocks/LevelBlockCompletedEvent.h"
#include "game/camera/Perspective.h"
#include "game/core/PlayerMovementManager.h"
#include "game/levels/LevelSelectEventQueue.h"
#include "game/levels/LevelSelectManager.h"
#include "game/levels/LevelTypeActivator.h"
#include "game/ui/BlinkingDirectionUI.h"
#include "game/ui/LevelName.h"
#include "game/ui/ScreenFader.h"
#include "tests/game/levels/FlowGame.h"

namespace jorvel::test {
namespace {

using TransitionEvent = SceneTransitionManager::TransitionEvent;

TEST(SceneChangeOnCollide, APlayerPassingThroughTheVolumeChangesSceneWithItsEvent) {
    FlowGame game;
    ASSERT_TRUE(game.Load("Portal"));
    EXPECT_EQ(GameObject::Find("Helper"), nullptr) << "the authoring helper is gone when the game runs";
    // Forward: towards the volume and the wall behind it.
    for (const char* action : {"Right", "Forward", "Move"}) {
        // A simulated action gets its own frame before the next one is sent, so the three moves
        // are taken one after another and not all at once.
        InputSystem::Instance().SimulateAction(action);
        game.Step();
    }
    game.Step(2);
    game.Advance(0.5);
    // This is an ASSERT because finishing a transition that never started would make the scene and
    // history checks below meaningless.
    ASSERT_TRUE(FlowGame::Transitions().IsCurrentlyTransitioning());
    game.FinishTransition();
    EXPECT_EQ(FlowGame::ActiveScene(), "LevelA");
    EXPECT_EQ(FlowGame::Transitions().EventHistory(), std::vector<TransitionEvent>{TransitionEvent::LevelSelectBelow});
}

TEST(LevelName, ShowsWhenZoomedFarOutInThreeDimensionsAndHidesForGoodOnATransition) {
    FlowGame game;
    ASSERT_TRUE(game.Load("BreakAndPush"));
    LevelName& name = *FindObjectOfType<LevelName>();
    // The opening swoop comes in from the far zoom limit.
    game.Advance(5.5);
    EXPECT_FALSE(name._isVisible) << "at the start zoom";
    // The held input lasts until ReleaseAction, so the camera keeps zooming through the whole
    // three seconds.
    InputSystem::Instance().HoldAction("CameraZoom", {-1.0f, 0.0f});
    game.Advance(3.0);
    InputSystem::Instance().ReleaseAction("CameraZoom");
    game.Step();
    EXPECT_TRUE(name._isVisible);

    Perspective::Change(Perspective::Mode::TwoDimensional);
    game.Step();
    EXPECT_FALSE(name._isVisible) << "not in the 2D view";
    Perspective::Change(Perspective::Mode::ThreeDimensional);
    game.Step();
    EXPECT_TRUE(name._isVisible);

    FlowGame::Transitions().TransitionToNewScene("LevelA", TransitionEvent::Other);
    // The view is still three-dimensional and zoomed out here, the state that showed the name a
    // moment ago, so the running transition alone accounts for hiding it.
    game.Step(10);
    EXPECT_FALSE(name._isVisible);
    EXPECT_TRUE(name._sceneTransitionOngoing);
}

TEST(LevelSelectManager, LeavingTheHubDropsWhatTheQueueStillHolds) {
    FlowGame game;
    ASSERT_TRUE(game.Load("LevelA"));
    GameObject::Create("Hub").AddComponent<LevelSelectManager>().NumberOfCompletedLevels = 2;
    // The event is queued before the transition is requested, so the queue has something to lose;
    // an empty queue at the start would let the last check pass for nothing.
    LevelSelectEventQueue::Queue.push_back(std::make_shared<LevelBlockCompletedEvent>(LevelData{}));
    FlowGame::Transitions().TransitionToNewScene("LevelB", TransitionEvent::Other);
    game.FinishTransition();
    EXPECT_TRUE(LevelSelectEventQueue::Queue.empty());
}

TEST(LevelTypeActivator, SwitchesOnTheSceneryOfTheCurrentLevelsWorld) {
    FlowGame game;
    ASSERT_TRUE(game.Load("LevelD"));
    GameObject& mountain = GameObject::Create("Mountain");
    GameObject& forest = GameObject::Create("Forest");
    // Both contents start switched off, so the checks can tell switching the forest on from
    // leaving the mountain alone.
    mountain.SetActive(false);
    forest.SetActive(false);
    auto& activator = GameObject::Create("Scenery").AddComponent<LevelTypeActivator>();
    activator._mountainContent = &mountain;
    activator._forestContent = &forest;
    game.Step();
    EXPECT_TRUE(forest.activeSelf());
    EXPECT_FALSE(mountain.activeSelf());
}

TEST(ScreenFader, FadesTheCoverAfterItsDelayAndStopsWithTheFader) {
    FlowGame game;
    GameObject& cover = GameObject::Create("Cover");
    auto& group = cover.AddComponent<CanvasGroup>();
    auto& fader = cover.AddComponent<ScreenFader>();
    fader._canvasGroup = &group;
    fader._fadeStartDelay = 0.5f;
    fader._fadeDuration = 1.0f;
    game.Step();
    // The times add up from here: 0.45 s lies within the 0.5 s delay, so alpha is still 1; at 1.0
    // s the one-second fade is half done, so alpha is near 0.5; at 1.6 s it is past its end at 1.5
    // s, so alpha is 0. The tolerance on the middle value allows for frame steps.
    game.Advance(0.45);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    game.Advance(0.55);
    EXPECT_NEAR(group.alpha, 0.5f, 0.05f);
    game.Advance(0.6);
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);

    GameObject& waiting = GameObject::Create("Waiting");
    auto& waitingGroup = waiting.AddComponent<CanvasGroup>();
    auto& waitingFader = waiting.AddComponent<ScreenFader>();
    waitingFader._canvasGroup = &waitingGroup;
    // With this set, time alone must not start the fade: a full second passes with alpha at 1
    // until TriggerFade is called.
    waitingFader._waitForExternalTrigger = true;
    // The id is how the test asks TweenManager about this fade, both while it runs and after its
    // object is destroyed.
    waitingFader._tweenId = "Waiting";
    game.Advance(1.0);
    EXPECT_FLOAT_EQ(waitingGroup.alpha, 1.0f);
    waitingFader.TriggerFade();
    game.Step();
    EXPECT_TRUE(TweenManager::IsTweening("Waiting"));
    Object::Destroy(waiting);
    game.Step();
    EXPECT_FALSE(TweenManager::IsTweening("Waiting"));
}

TEST(BlinkingDirectionUI, HighlightsTheArrowsInTurnStartingWithTheSecond) {
    FlowGame game;
    GameObject& object = GameObject::Create("Arrows");
    auto& blinking = object.AddComponent<BlinkingDirectionUI>();
    std::vector<Image*> arrows;
    for (int i = 0; i < 3; ++i) {
        arrows.push_back(&GameObject::Create("Arrow").AddComponent<Image>());
        // The component and the test refer to the same images, so the colours read through arrows
        // are the ones the component changes.
        blinking._arrows.emplace_back(arrows.back());
    }
    // Each change tweens the colours for 0.2 s; look when the tweens have ended.
    auto highlightedAfter = [&](double seconds) {
        // Returns the indices whose colour equals the highlight exactly. An arrow caught in the
        // middle of a colour tween would match neither colour, so the sample times must fall
        // between changes.
        game.Advance(seconds);
        std::vector<int> lit;
        for (int i = 0; i < 3; ++i)
            if (arrows[i]->color == blinking._highlightedColor) lit.push_back(i);
        return lit;
    };
    game.Step();
    // The samples fall about 0.3, 0.8, 1.3 and 1.8 s after the first frame, half a second apart,
    // and the highlight moves one arrow between them: 1, 2, 0, 1.
    EXPECT_EQ(highlightedAfter(0.3), std::vector<int>{1});
    EXPECT_EQ(arrows[0]->color, blinking._normalColor);
    EXPECT_EQ(highlightedAfter(0.5), std::vector<int>{2});
    EXPECT_EQ(highlightedAfter(0.5), std::vector<int>{0}) << "wraps round";
    EXPECT_EQ(highlightedAfter(0.5), std::vector<int>{1});
}

}  // namespace
}  // namespace jorvel::test
