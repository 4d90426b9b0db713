/*
 * Checks that a hint panel shows the view for the device used last, and that it closes for good
 * when the next level is about to load. The first test simulates keyboard, gamepad and touch input
 * in turn, running two frames before each check. The second raises the level manager's event and
 * then tries to open the panel again.
 */
#include <gtest/gtest.h>

#include "game/levels/LevelManager.h"
#include "tests/game/tutorials/TutorialLevel.h"

namespace jorvel::test {
namespace {

// Which of the panel's views (keyboard, gamepad, touch) is on.
std::string ViewShown(const TutorialUI& panel) {
    // Joins the names of all active views, so two views on at once, or none, give a string that
    // equals no single scheme name.
    std::string shown;
    for (const auto& setting : panel._deviceUISettings)
        if (setting.KeyMappingContainer->activeSelf()) shown += setting.Device;
    return shown;
}

TEST(HintDeviceView, FollowsTheDeviceThePlayerUsedLast) {
    TutorialLevel level;
    TutorialUI& panel = level.Panel("Hint");
    level.Begin();
    InputSystem& input = InputSystem::Instance();

    input.SimulateControl("<Keyboard>/w", true);
    level.Step(2);
    EXPECT_EQ(ViewShown(panel), "Keyboard&Mouse");

    // Mid-level, the gamepad: its view from the next frame on.
    input.SimulateControl("<Keyboard>/w", false);
    input.SimulateControl("<Gamepad>/buttonSouth", true);
    level.Step(2);
    EXPECT_EQ(level.input->currentControlScheme(), "Gamepad");
    EXPECT_EQ(ViewShown(panel), "Gamepad");

    input.SimulateControl("<Gamepad>/buttonSouth", false);
    input.SimulateTouch(TouchPhase::Began, 1, {600, 300});
    level.Step(2);
    EXPECT_EQ(ViewShown(panel), "Touch");

    // The same touch id as above ends that touch, so no finger is still down when the key is
    // pressed.
    input.SimulateTouch(TouchPhase::Ended, 1, {600, 300});
    input.SimulateControl("<Keyboard>/space", true);
    level.Step(2);
    EXPECT_EQ(ViewShown(panel), "Keyboard&Mouse");
}

TEST(HintPanel, IsCompletedForGoodWhenTheCatalogueIsAboutToLoadTheNextLevel) {
    TutorialLevel level;
    TutorialUI& panel = level.Panel("Hint");
    // Created before Begin, so it is already in the level when the panel starts.
    LevelManager& catalogue = GameObject::Create("Catalogue").AddComponent<LevelManager>();
    level.Begin();
    panel.ToggleShow(true);
    ASSERT_TRUE(panel.IsVisible());
    catalogue.OnGoingToLoadNextLevel.Invoke();
    EXPECT_FALSE(panel.IsVisible());
    // A plain hide would allow this second request; the panel must refuse it because it has been
    // completed.
    panel.ToggleShow(true);
    EXPECT_FALSE(panel.IsVisible());
}

}  // namespace
}  // namespace jorvel::test
