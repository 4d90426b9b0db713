/*
 * Feeds hand-made SDL events to SdlInputBackend and reads the result from the InputSystem's
 * devices, actions and touches. Handle only passes an event on; the tests run an Engine step
 * through Frame before they look, so several events can fall in the same frame. Together they
 * cover key names, key repeats, the direction of mouse and wheel, and what happens to held input
 * when the window loses focus.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/TimeSource.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touches.h"
#include "engine/platform/SdlInputBackend.h"

namespace jorvel {
namespace {

// The backend on its own, fed SDL events by hand: no window, no real device.
class SdlInputBackendTest : public ::testing::Test {
protected:
    void Frame() { engine.Step(1.0 / 60.0); }
    // Builds a key event with only the fields set here; the braces zero the rest of the union.
    static SDL_Event Key(SDL_Scancode code, bool down, bool repeat = false) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.scancode = code;
        event.key.repeat = repeat ? 1 : 0;
        return event;
    }

    // Members are built in this order and destroyed in reverse: the Engine has to exist before the
    // InputSystem is fetched, and the backend, which is given that InputSystem, goes before the
    // Engine does.
    Engine engine;
    InputSystem& input = InputSystem::Instance();
    SdlInputBackend backend{input};
};

TEST_F(SdlInputBackendTest, KeysBecomeKeyboardControls) {
    struct Case {
        SDL_Scancode code;
        const char* control;
    };
    const Case cases[] = {{SDL_SCANCODE_W, "w"},         {SDL_SCANCODE_SPACE, "space"},
                          {SDL_SCANCODE_RETURN, "enter"}, {SDL_SCANCODE_UP, "upArrow"},
                          {SDL_SCANCODE_0, "0"},          {SDL_SCANCODE_KP_PLUS, "numpadPlus"},
                          {SDL_SCANCODE_F12, "f12"},      {SDL_SCANCODE_EQUALS, "equals"}};
    for (const auto& c : cases) {
        backend.Handle(Key(c.code, true));
        Frame();
        EXPECT_TRUE(input.keyboard().IsPressed(c.control)) << c.control;
        backend.Handle(Key(c.code, false));
        Frame();
        EXPECT_FALSE(input.keyboard().IsPressed(c.control)) << c.control;
    }
}

TEST_F(SdlInputBackendTest, KeyRepeatsDoNotPressAgain) {
    InputAction& move = *input.FindAction("Move");
    int performed = 0;
    ScopedConnection c = move.performed.Connect([&](const auto&) { ++performed; });
    backend.Handle(Key(SDL_SCANCODE_SPACE, true));
    Frame();
    backend.Handle(Key(SDL_SCANCODE_SPACE, false));
    // The release and the repeat arrive in the same frame. If the repeat counted as a new press,
    // performed would reach 2.
    backend.Handle(Key(SDL_SCANCODE_SPACE, true, true));
    Frame();
    EXPECT_EQ(performed, 1);
}

TEST_F(SdlInputBackendTest, MouseMovementPointsUpAndWheelFollowsItsDirection) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.xrel = 4;
    motion.motion.yrel = 3;  // SDL: down the screen
    backend.Handle(motion);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // A flipped wheel reports the opposite sign, so 1.0 is read as a scroll of -1.0.
    wheel.wheel.preciseY = 1.0f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    backend.Handle(wheel);
    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button.button = SDL_BUTTON_RIGHT;
    backend.Handle(button);
    Frame();
    EXPECT_EQ(input.mouse().Read("delta"), Vector2(4.0f, -3.0f));
    EXPECT_EQ(input.mouse().Read("scroll"), Vector2(0.0f, -1.0f));
    EXPECT_TRUE(input.mouse().IsPressed("rightButton"));
    EXPECT_EQ(input.lastUsedDevice(), &input.mouse());

    // Mouse events that SDL makes up from touches are not the mouse.
    motion.motion.which = SDL_TOUCH_MOUSEID;
    backend.Handle(motion);
    Frame();
    EXPECT_EQ(input.mouse().Read("delta"), Vector2());
}

TEST_F(SdlInputBackendTest, LosingFocusLetsGoOfEverything) {
    // Touches are switched on first, since the finger below has to show up as an active touch.
    input.touches().Enable();
    backend.Handle(Key(SDL_SCANCODE_R, true));
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 42;
    backend.Handle(finger);
    Frame();
    ASSERT_TRUE(input.keyboard().IsPressed("r"));
    ASSERT_EQ(input.touches().activeTouches().size(), 1u);

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    backend.Handle(focus);
    Frame();
    EXPECT_FALSE(input.keyboard().IsPressed("r"));
    // The finger is not dropped at once: it stays in the list for this frame as Canceled, so that
    // code following it can see the end.
    EXPECT_EQ(input.touches().activeTouches()[0].phase, TouchPhase::Canceled);
}

}  // namespace
}  // namespace jorvel
