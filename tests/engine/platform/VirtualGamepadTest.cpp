/*
 * Plugs a virtual controller into SDL and follows its presses through SdlInputBackend and the
 * InputSystem to the named actions. Pump is the path for everything: it has SDL update its
 * joysticks, hands the queued events to the backend and runs one Engine step. SetUp, SetButton and
 * TearDown each end a change with it, and nothing reaches the actions until it runs.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/Engine.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/SdlInputBackend.h"

namespace jorvel {
namespace {

// A gamepad made by SDL itself: hot-plug, the controller mapping and button events all go through
// SDL's own controller layer, as a real pad's would.
class VirtualGamepadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Where SDL has no controller support or cannot make virtual joysticks, the tests are
        // skipped rather than failed.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << SDL_GetError();
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index_ < 0) GTEST_SKIP() << SDL_GetError();
        joystick_ = SDL_JoystickOpen(index_);
        ASSERT_NE(joystick_, nullptr) << SDL_GetError();
        // Attaching only queues the event for a new device; this pump lets the backend see the
        // gamepad before the test starts.
        Pump();
    }
    void TearDown() override {
        // TearDown also runs after a skip or a failure in SetUp, so both members may still hold
        // their starting values.
        if (joystick_) SDL_JoystickClose(joystick_);
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
        // The removal event is delivered while the controller subsystem is still running.
        Pump();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    void Pump() {
        // The virtual button state becomes events here, so it comes before the polling.
        SDL_JoystickUpdate();
        for (SDL_Event event; SDL_PollEvent(&event);) backend.Handle(event);
        engine.Step(1.0 / 60.0);
    }
    void SetButton(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
        Pump();
    }

    Engine engine;
    InputSystem& input = InputSystem::Instance();
    SdlInputBackend backend{input};
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

TEST_F(VirtualGamepadTest, PlugInAndButtonsReachTheActions) {
    ASSERT_NE(input.currentGamepad(), nullptr);
    struct Case {
        SDL_GameControllerButton button;
        const char* action;
    };
    const Case cases[] = {{SDL_CONTROLLER_BUTTON_A, "Move"},
                          {SDL_CONTROLLER_BUTTON_B, "Undo"},
                          {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Right"},
                          {SDL_CONTROLLER_BUTTON_Y, "TogglePerspective"}};
    for (const Case& c : cases) {
        InputAction& action = *input.FindAction(c.action);
        int performed = 0;
        ScopedConnection connection = action.performed.Connect([&](const auto&) { ++performed; });
        // Press and release each get a frame of their own. The action must fire on the press and
        // not again on the release.
        SetButton(c.button, true);
        SetButton(c.button, false);
        EXPECT_EQ(performed, 1) << c.action;
    }
}

TEST_F(VirtualGamepadTest, UnplugForgetsThePad) {
    ASSERT_NE(input.currentGamepad(), nullptr);
    // The handle is closed before the device is detached, and both members are reset so that
    // TearDown does not do either a second time.
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    SDL_JoystickDetachVirtual(index_);
    index_ = -1;
    Pump();
    EXPECT_EQ(input.currentGamepad(), nullptr);
}

}  // namespace
}  // namespace jorvel
