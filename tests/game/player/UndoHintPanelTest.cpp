/*
 * Tests the fade toggle that plays a panel's show and hide animations, and the tutorial panel
 * above it, which picks a view for the current control scheme and fades a touch overlay. One
 * fixture builds a hint with all its references wired. The tests call Begin, request a show or
 * hide, advance time and read the animator state, the active views and the overlay's alpha.
 * Marking a toggle or a panel as complete is final: it hides, and later show requests have no
 * effect.
 */
#include <gtest/gtest.h>

#include "engine/input/PlayerInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/player/PlayerLevel.h"

namespace jorvel::test {
namespace {

// A hint panel as the player prefab builds it: the fade toggle on a world canvas with one view per
// control scheme, and a touch overlay.
class PanelLevel : public TestLevel {
public:
    PanelLevel() {
        GameObject& root = GameObject::Create("Hint");
        tutorial = &root.AddComponent<TutorialUI>();
        GameObject& world = Child(root, "WorldPanel");
        // Set to world space here, while the overlay further down keeps the canvas default.
        world.AddComponent<Canvas>().renderMode = Canvas::RenderMode::WorldSpace;
        tutorial->_canvasRectTransform = &world.AddComponent<RectTransform>();
        animator = &world.AddComponent<Animator>();
        // Shares the four one-second states with the full player's panel, so times read from this
        // animator are in seconds as well.
        animator->SetController(PlayerLevel::PanelController());
        toggle = &world.AddComponent<WorldUIFadeToggle>();
        toggle->_animator = animator;
        tutorial->_worldUIFadeToggle = toggle;
        // The order fixes the indices for ViewShown: 0 is keyboard and mouse, 1 is the gamepad.
        // The child names, such as GamepadKeys, turn up in the log lines that a test counts. Touch
        // has no view here, only the overlay.
        for (const char* scheme : {"Keyboard&Mouse", "Gamepad"})
            tutorial->_deviceUISettings.push_back({scheme, &Child(world, std::string(scheme) + "Keys")});
        GameObject& overlay = Child(root, "TouchOverlay");
        overlay.AddComponent<Canvas>();
        overlay.AddComponent<RectTransform>();
        tutorial->_touchCanvasGroup = &overlay.AddComponent<CanvasGroup>();
        // The input sits on an object of its own, outside the hint, so hiding parts of the hint
        // doesn't affect it.
        input = &GameObject::Create("Input").AddComponent<PlayerInput>();
        tutorial->_playerInput = input;
    }

    // Both readers ask for layer 0, the only layer the controller has.
    std::string State() { return animator->GetCurrentAnimatorStateInfo(0).name; }
    float StateTime() { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
    // The index isn't checked; with the two views built above it must be 0 or 1.
    bool ViewShown(int index) const { return tutorial->_deviceUISettings[index].KeyMappingContainer->activeSelf(); }

    TutorialUI* tutorial = nullptr;
    WorldUIFadeToggle* toggle = nullptr;
    Animator* animator = nullptr;
    PlayerInput* input = nullptr;

private:
    static GameObject& Child(GameObject& parent, const std::string& name) {
        GameObject& child = GameObject::Create(name);
        child.transform().SetParent(&parent.transform(), false);
        return child;
    }
};

TEST(FadeToggle, TurnsAnInterruptedAnimationRoundFromWhereItWas) {
    PanelLevel level;
    level.Begin();
    EXPECT_EQ(level.State(), "Hide");
    EXPECT_FALSE(level.toggle->IsVisible());

    level.toggle->ToggleShow(true);
    EXPECT_EQ(level.State(), "Show");
    EXPECT_NEAR(level.StateTime(), 0.0f, 1e-4f);
    level.Advance(0.5);
    level.toggle->ToggleShow(false);
    // An interrupted animation is not cut off: its reverse starts at one minus the time reached,
    // here 1 - 0.5 = 0.5, so the panel doesn't jump.
    EXPECT_EQ(level.State(), "ShowReverse");
    EXPECT_NEAR(level.StateTime(), 0.5f, 0.02f);
    EXPECT_TRUE(level.toggle->_lastAnimationWasReverse);

    // Right away back: the last animation was a reverse one, so "Show" continues from the point reached.
    level.toggle->ToggleShow(true);
    EXPECT_EQ(level.State(), "Show");
    EXPECT_NEAR(level.StateTime(), 0.5f, 0.02f);
    EXPECT_FALSE(level.toggle->_lastAnimationWasReverse);

    // Halfway through that show, hiding turns it round.
    level.Advance(0.2);
    // The show resumed at 0.5 and ran for 0.2, so it stands at 0.7. Its reverse therefore starts
    // at 1 - 0.7 = 0.3.
    level.toggle->ToggleShow(false);
    EXPECT_EQ(level.State(), "ShowReverse");
    EXPECT_NEAR(level.StateTime(), 0.3f, 0.02f);

    // Once an animation has run out, the plain one plays from its start.
    level.Advance(1.0);
    // The reverse began at 0.3 and got a full second, which takes it past its end, so there is no
    // point left to continue from.
    level.toggle->ToggleShow(true);
    EXPECT_EQ(level.State(), "Show");
    EXPECT_NEAR(level.StateTime(), 0.0f, 1e-4f);
}

TEST(FadeToggle, RepeatedRequestsAndACompletedToggleChangeNothing) {
    PanelLevel level;
    level.Begin();
    level.toggle->ToggleShow(true);
    level.Advance(0.3);
    level.toggle->ToggleShow(true);
    EXPECT_EQ(level.State(), "Show");
    // A restart would have put the time back to 0; a second request for the same state leaves the
    // animation running.
    EXPECT_NEAR(level.StateTime(), 0.3f, 0.02f);

    // Completing a visible panel also hides it, through the same reverse animation as an ordinary
    // hide.
    level.toggle->MarkAsComplete();
    EXPECT_FALSE(level.toggle->IsVisible());
    EXPECT_EQ(level.State(), "ShowReverse");
    level.toggle->ToggleShow(true);
    EXPECT_FALSE(level.toggle->IsVisible());
    // The show request is ignored after completion, so the animator stays in the state that
    // completion left it in.
    EXPECT_EQ(level.State(), "ShowReverse");
}

TEST(TutorialPanel, ShowsTheViewOfTheSchemeInUseAndFadesTheTouchOverlay) {
    PanelLevel level;
    level.Begin();
    EXPECT_EQ(level.input->currentControlScheme(), "Keyboard&Mouse");
    EXPECT_TRUE(level.ViewShown(0));
    EXPECT_FALSE(level.ViewShown(1));
    // Each view logs its own change at the start, including the one that is switched off.
    EXPECT_EQ(level.LogCount("KeyMappingContainer Keyboard&MouseKeys is set to True"), 1);
    EXPECT_EQ(level.LogCount("KeyMappingContainer GamepadKeys is set to False"), 1);
    EXPECT_EQ(level.tutorial->_touchCanvasGroup->alpha, 0.0f);

    level.input->SwitchCurrentControlScheme("Gamepad");
    level.Step();
    EXPECT_FALSE(level.ViewShown(0));
    EXPECT_TRUE(level.ViewShown(1));
    level.Step(3);
    // Three more frames with the same scheme add no line, so the views are set when the scheme
    // changes and not on every frame.
    EXPECT_EQ(level.LogCount("KeyMappingContainer GamepadKeys is set to True"), 1);

    level.tutorial->ToggleShow(true);
    EXPECT_TRUE(level.tutorial->IsVisible());
    // At 0.25 seconds the overlay is still partway, and at 0.55 it has reached full alpha.
    level.Advance(0.25);
    EXPECT_GT(level.tutorial->_touchCanvasGroup->alpha, 0.2f);
    EXPECT_LT(level.tutorial->_touchCanvasGroup->alpha, 1.0f);
    level.Advance(0.3);
    EXPECT_EQ(level.tutorial->_touchCanvasGroup->alpha, 1.0f);
}

TEST(TutorialPanel, OnTouchOnlyTheOverlayShowsWhenTheWorldPanelIsToHide) {
    PanelLevel level;
    // Set before Begin, so the panel starts with this choice in place.
    level.tutorial->_shouldAlwaysHideWorldUIOnTouch = true;
    level.Begin();
    level.input->SwitchCurrentControlScheme("Touch");
    level.Step();
    // Touch switches off the world panel's own object, so the show request below leaves the toggle
    // invisible and the overlay alone carries the hint.
    EXPECT_FALSE(level.tutorial->_canvasRectTransform->gameObject().activeSelf());
    EXPECT_TRUE(level.tutorial->ShouldHideUIFadeToggle());
    level.tutorial->ToggleShow(true);
    EXPECT_FALSE(level.toggle->IsVisible());
    level.Advance(0.6);
    EXPECT_EQ(level.tutorial->_touchCanvasGroup->alpha, 1.0f);
}

TEST(TutorialPanel, ACompletedPanelNeverShowsAgain) {
    PanelLevel level;
    level.Begin();
    level.tutorial->ToggleShow(true);
    level.Advance(0.6);
    level.tutorial->MarkAsComplete();
    EXPECT_EQ(level.LogCount("Marked as completed"), 1);
    EXPECT_FALSE(level.tutorial->IsVisible());
    // Allows more than a full one-second animation as well as the overlay's fade-out, so both have
    // ended before the next request.
    level.Advance(1.1);
    EXPECT_EQ(level.tutorial->_touchCanvasGroup->alpha, 0.0f);

    level.tutorial->ToggleShow(true);
    // The same 0.6 seconds would bring a working overlay to full alpha, so an alpha of 0 shows
    // that the request was ignored and isn't merely late.
    level.Advance(0.6);
    EXPECT_FALSE(level.tutorial->IsVisible());
    EXPECT_EQ(level.tutorial->_touchCanvasGroup->alpha, 0.0f);
}

}  // namespace
}  // namespace jorvel::test
