/*
 * Drives a UI button with simulated touches and mouse input and counts the clicks it reports.
 * ButtonScene builds the engine, canvas and button, and its counter is raised by the onClick
 * handler. Tests queue input and then call Frame, since the engine advances only when stepped. A
 * table of presses covers finger and mouse, and a separate test covers hiding the button.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touches.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTestScene.h"

namespace jorvel::test {
namespace {

// On a 1280 x 720 screen the canvas scales by 2/3: the button covers x 1067..1267, y 640..707.
constexpr Vector2 kInside{1200, 680};
constexpr Vector2 kOutside{600, 300};

// A button in the top right corner of a screen-space canvas, counting its clicks.
struct ButtonScene {
    // The body runs after every member is built, so the button exists here. The handler captures
    // this, so a ButtonScene must stay where it was constructed.
    ButtonScene() {
        input.touches().Enable();
        button.onClick.Connect([this] { ++clicks; });
        Frame();
    }
    void Frame() { engine.Step(1.0 / 60.0); }

    // Declared first because the members below are initialised in order and need a live engine. It
    // is also destroyed last.
    Engine engine;
    InputSystem& input = InputSystem::Instance();
    // In canvas units the top right corner is (1920, 1080). The offset of -20 and the size 300 x
    // 100 give x 1600..1900 and y 960..1060, and two thirds of that is the pixel range noted
    // above.
    GameObject& element = Element(ScreenCanvas({1280, 720}), "Menu", {{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {300, 100}});
    Button& button = element.AddComponent<Button>();
    int clicks = 0;
};

struct Press {
    enum class By { Finger, Mouse } by;
    Vector2 down;
    Vector2 up;
    // Read only for fingers; the mouse branch ignores it.
    bool canceled = false;
};

struct ClickCase {
    const char* name;
    Press press;
    bool interactable;
    bool clicks;
};

class ButtonClicks : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ButtonClicks, OnlyAPressLetGoInsideClicks) {
    const ClickCase& c = GetParam();
    ButtonScene scene;
    scene.button.interactable = c.interactable;
    InputSystem& input = scene.input;
    const Press& p = c.press;
    if (p.by == Press::By::Finger) {
        input.SimulateTouch(TouchPhase::Began, 1, p.down);
        // Steps between press and release, so the two reach the button in different frames and the
        // pointer moves while held.
        scene.Frame();
        input.SimulateTouch(TouchPhase::Moved, 1, p.up);
        input.SimulateTouch(p.canceled ? TouchPhase::Canceled : TouchPhase::Ended, 1, p.up);
    } else {
        input.SimulateControlValue("<Mouse>/position", p.down);
        input.SimulateControl("<Mouse>/leftButton", true);
        scene.Frame();
        input.SimulateControlValue("<Mouse>/position", p.up);
        input.SimulateControl("<Mouse>/leftButton", false);
    }
    scene.Frame();
    scene.Frame();
    EXPECT_EQ(scene.clicks, c.clicks ? 1 : 0);
}

using By = Press::By;
// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores. FingerSlidesOn shows that a release inside is not enough: the press must start
// there too.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonClicks,
    ::testing::Values(ClickCase{"FingerTap", {By::Finger, kInside, kInside}, true, true},
                      ClickCase{"FingerSlidesOff", {By::Finger, kInside, kOutside}, true, false},
                      ClickCase{"FingerSlidesOn", {By::Finger, kOutside, kInside}, true, false},
                      ClickCase{"FingerCanceled", {By::Finger, kInside, kInside, true}, true, false},
                      ClickCase{"NotInteractable", {By::Finger, kInside, kInside}, false, false},
                      ClickCase{"MouseClick", {By::Mouse, kInside, kInside}, true, true},
                      ClickCase{"MouseDragsOff", {By::Mouse, kInside, kOutside}, true, false},
                      ClickCase{"MouseOutside", {By::Mouse, kOutside, kOutside}, true, false}),
    [](const ::testing::TestParamInfo<ClickCase>& p) { return std::string(p.param.name); });

TEST(Button, AHiddenButtonTakesNoPressAndAPressDoesNotOutliveTheHiding) {
    ButtonScene scene;
    scene.input.SimulateTouch(TouchPhase::Began, 1, kInside);
    scene.Frame();
    scene.element.SetActive(false);
    // A frame has to pass while the button is hidden. The finger then lifts over a visible button,
    // yet its earlier press no longer counts.
    scene.Frame();
    scene.element.SetActive(true);
    scene.input.SimulateTouch(TouchPhase::Ended, 1, kInside);
    scene.Frame();
    EXPECT_EQ(scene.clicks, 0);

    scene.element.SetActive(false);
    scene.input.SimulateTouch(TouchPhase::Began, 2, kInside);
    scene.input.SimulateTouch(TouchPhase::Ended, 2, kInside);
    scene.Frame();
    EXPECT_EQ(scene.clicks, 0);
}

}  // namespace
}  // namespace jorvel::test
