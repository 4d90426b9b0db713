/*
 * Checks when the on-screen touch buttons appear and what pressing them does. A small scene puts
 * the touch UI and its three buttons on top of a player level, whose hub receives the button
 * events. A table of cases covers visibility by platform, control scheme and the force flag, and a
 * separate test clicks the buttons and counts the events.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/PlayerInput.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/TouchInputUI.h"
#include "tests/game/player/PlayerLevel.h"

namespace jorvel::test {
namespace {

// The level's touch UI: a canvas with the three buttons, over the touch hub of PlayerLevel.
struct TouchUILevel {
    TouchUILevel() {
        GameObject& root = GameObject::Create("TouchUI");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        ui = &root.AddComponent<TouchInputUI>();
        content = &GameObject::Create("Buttons");
        // The buttons' container is a child of the object that carries the touch UI, so switching
        // it off leaves that component's own object active and able to switch it on again.
        content->transform().SetParent(&root.transform(), false);
        content->AddComponent<RectTransform>();
        ui->_content = content;
        ui->_menuButton = &AddButton("Menu");
        ui->_perspectiveButton = &AddButton("Perspective");
        ui->_switchPlayerButton = &AddButton("SwitchPlayer");
        ui->_playerInput = &GameObject::Create("Input").AddComponent<PlayerInput>();
    }

    // Needs content to be set already, since each button is placed under it.
    Button& AddButton(const std::string& name) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetParent(&content->transform(), false);
        object.AddComponent<RectTransform>();
        return object.AddComponent<Button>();
    }

    // Declared first, so the level exists before the constructor creates objects and is destroyed
    // after the other members.
    PlayerLevel level;
    TouchInputUI* ui = nullptr;
    GameObject* content = nullptr;
};

struct ShowCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    bool forceShow;
    bool phone;
    const char* scheme;
    bool shown;
};

class TouchUIShows : public ::testing::TestWithParam<ShowCase> {};

TEST_P(TouchUIShows, OnPhonesWithTheTouchSchemeOrWhenForced) {
    const ShowCase& c = GetParam();
    TouchUILevel scene;
    scene.ui->_forceShow = c.forceShow;
    if (c.phone) Application::SimulatePlatform(RuntimePlatform::Android);
    scene.level.Begin();
    // The scheme is set after Begin, so nothing done at start-up can replace it, and the next
    // frame lets the UI react.
    scene.ui->_playerInput->SwitchCurrentControlScheme(c.scheme);
    scene.level.Step();
    EXPECT_EQ(scene.content->activeSelf(), c.shown);
}

// The first two cases meet no condition and stay hidden. Each of the others meets exactly one, so
// the touch scheme, a phone or the force flag is enough by itself; a phone shows the buttons even
// under the keyboard scheme.
INSTANTIATE_TEST_SUITE_P(Cases, TouchUIShows,
                         ::testing::Values(ShowCase{"Keyboard", false, false, "Keyboard&Mouse", false},
                                           ShowCase{"Gamepad", false, false, "Gamepad", false},
                                           ShowCase{"TouchScheme", false, false, "Touch", true},
                                           ShowCase{"Phone", false, true, "Keyboard&Mouse", true},
                                           ShowCase{"Forced", true, false, "Gamepad", true}),
                         [](const ::testing::TestParamInfo<ShowCase>& p) { return std::string(p.param.name); });

TEST(TouchUI, EachButtonRaisesItsHubEventAndHoldsBackTheSwipe) {
    TouchUILevel scene;
    scene.level.Begin();
    int menus = 0, perspectives = 0, switches = 0;
    // The connections are declared after the counters they refer to and so are destroyed before
    // them.
    ScopedConnection a = scene.level.hub->OnMenuInput.Connect([&] { ++menus; });
    ScopedConnection b = scene.level.hub->OnPerspectiveChange.Connect([&] { ++perspectives; });
    ScopedConnection c = scene.level.hub->OnSwitchPlayerInput.Connect([&] { ++switches; });
    // Clicks are raised directly on the buttons, so their position and size play no part here.
    scene.ui->_menuButton->onClick.Invoke();
    scene.ui->_perspectiveButton->onClick.Invoke();
    scene.ui->_switchPlayerButton->onClick.Invoke();
    scene.ui->_switchPlayerButton->onClick.Invoke();
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(perspectives, 1);
    EXPECT_EQ(switches, 2);
    // No frame has run since the clicks, so the lock must take hold at once, before the same touch
    // could be read as a swipe.
    EXPECT_TRUE(scene.level.playerChecker->MovementIsLocked());
}

}  // namespace
}  // namespace jorvel::test
