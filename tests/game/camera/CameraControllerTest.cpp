/*
 * Checks how key, mouse and touch input turns into camera speed, zoom, quarter turns and
 * perspective requests. Two scenes build a rig with its controllers and count the events that the
 * input causes. Key and mouse input is simulated and read in the next engine step, whereas touch
 * events are invoked on the hub and take effect before the call returns. Keys set target speeds
 * that CameraMovement approaches, while mouse and touch add to the current speed directly. In 2D,
 * horizontal drags are summed until they trigger a turn.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "game/camera/CameraControllerDelegate.h"
#include "game/camera/CameraMouseControllerDelegate.h"
#include "game/camera/CameraTouchControllerDelegate.h"
#include "game/input/TouchInputManager.h"
#include "tests/game/camera/TestRig.h"

namespace jorvel::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A rig with the touch hub, the keyboard and gamepad controller and the mouse controller, started.
struct ControllerScene {
    Engine engine;
    TouchInputManager& hub = GameObject::Create("TouchHub").AddComponent<TouchInputManager>();
    TestRig rig{25.0f, 0.0f};
    CameraControllerDelegate* keys = nullptr;
    CameraMouseControllerDelegate* mouse = nullptr;
    // The counters and the rig are declared before the connections, so they exist when the
    // callbacks are connected and are destroyed after the connections.
    int rotationStops = 0;
    int zoomStops = 0;
    int requests = 0;
    ScopedConnection rotationStopped = rig.movement->OnStopRotationAnimations.Connect([this] { ++rotationStops; });
    ScopedConnection zoomStopped = rig.movement->OnStopZoomAnimations.Connect([this] { ++zoomStops; });
    ScopedConnection tried = rig.changer->OnTiredToChangePerspective.Connect([this] { ++requests; });

    ControllerScene() {
        {
            ActivationBatch batch;
            keys = &rig.zoomContainer.AddComponent<CameraControllerDelegate>();
            keys->_rotationSpeed = 90.0f;
            keys->_zoomSpeed = 10.0f;
            keys->_cameraRotationInputAction.action = "CameraRotate";
            keys->_cameraZoomInputAction.action = "CameraZoom";
            keys->_togglePerspectiveModeInput.action = "TogglePerspective";
            keys->_discreteCameraRotation.action = "DiscreteRotation";
            keys->_cameraPerspectiveChanger = rig.changer;
            mouse = &rig.zoomContainer.AddComponent<CameraMouseControllerDelegate>();
            mouse->_rotationSpeed = 1280.0f;
            mouse->_zoomSpeed = 3.0f;
            mouse->_cameraRotationInputAction.action = "CameraRotateMouse";
            mouse->_cameraZoomInputAction.action = "CameraZoomMouse";
        }
        rig.movement->_responsiveness = 0.5f;
        rig.movement->_friction = 0.1f;
        engine.Step(kFrame);
    }
    InputSystem& input() { return InputSystem::Instance(); }
};

TEST(CameraKeyController, AHeldKeyDrivesTheTargetSpeedAndReleasingItLetsTheSpeedGlideToAStop) {
    ControllerScene scene;
    CameraMovement& movement = *scene.rig.movement;
    scene.input().HoldAction("CameraRotate", {-1.0f, 0.0f});
    scene.engine.Step(kFrame);
    EXPECT_FLOAT_EQ(movement._horizontalRotationTargetSpeed, -90.0f);
    EXPECT_FLOAT_EQ(movement._verticalRotationTargetSpeed, 0.0f);
    EXPECT_GT(scene.rotationStops, 0);
    scene.engine.Advance(1.0);
    // With a responsiveness of 0.5, a fixed step adds -45 but stops at -90, then friction takes a
    // tenth. The speed goes -40.5, -76.95, -81 and stays there, since -81 - 45 is cut to -90
    // again.
    EXPECT_FLOAT_EQ(movement._horizontalRotationSpeed, -81.0f) << "the target, less one step of friction";
    EXPECT_GT(Signed(scene.rig.Yaw()), 60.0f) << "a negative horizontal speed raises the yaw";

    scene.input().ReleaseAction("CameraRotate");
    // Releasing the key clears the target without raising another stop event, so the count is
    // taken just before the step that sees the release.
    const int stops = scene.rotationStops;
    scene.engine.Step(kFrame);
    EXPECT_EQ(movement._horizontalRotationTargetSpeed, 0.0f);
    EXPECT_EQ(scene.rotationStops, stops);
    const float gliding = movement._horizontalRotationSpeed;
    EXPECT_LT(gliding, 0.0f);
    scene.engine.Advance(0.1);
    EXPECT_GT(movement._horizontalRotationSpeed, gliding);
    // Decay from 81 to the 0.00001 cut-off takes about 151 fixed steps of 0.02 s, or roughly 3.02
    // s. With the 0.1 s above, this wait is just long enough for the exact zero check and leaves
    // little room to shorten it.
    scene.engine.Advance(3.0);
    EXPECT_EQ(movement._horizontalRotationSpeed, 0.0f);
}

TEST(CameraKeyController, ZoomKeysSetTheZoomTargetIn3DAnd2DButRotationKeysAreIgnoredIn2D) {
    ControllerScene scene;
    CameraMovement& movement = *scene.rig.movement;
    scene.input().HoldAction("CameraZoom", {1.0f, 0.0f});
    scene.engine.Step(kFrame);
    EXPECT_FLOAT_EQ(movement._zoomTargetSpeed, 10.0f);
    EXPECT_EQ(scene.zoomStops, 1);

    Perspective::Change(Perspective::Mode::TwoDimensional);
    // A marker that the key could not produce: a held value of 1 at a rotation speed of 90 would
    // write 90, so 7 surviving the step shows that the handler left the target alone.
    movement._horizontalRotationTargetSpeed = 7.0f;
    scene.input().HoldAction("CameraRotate", {1.0f, 1.0f});
    scene.engine.Step(kFrame);
    EXPECT_FLOAT_EQ(movement._horizontalRotationTargetSpeed, 7.0f);
    EXPECT_EQ(scene.rotationStops, 0);
    scene.input().ReleaseAction("CameraZoom");
    scene.engine.Step(kFrame);
    EXPECT_EQ(movement._zoomTargetSpeed, 0.0f);
}

TEST(CameraKeyController, TheToggleKeyAndTheTouchButtonBothReachThePerspectiveChanger) {
    ControllerScene scene;
    scene.input().SimulateAction("TogglePerspective");
    scene.engine.Step(kFrame);
    EXPECT_EQ(scene.requests, 1);
    EXPECT_TRUE(scene.rig.movement->IsAnimatingPerspective());
    scene.engine.Advance(1.0);
    EXPECT_TRUE(Perspective::Is2D());

    // Invoked after the first switch has finished, because a request made during a switch is
    // counted but dropped.
    scene.hub.OnPerspectiveChange.Invoke();
    EXPECT_EQ(scene.requests, 2);
    scene.engine.Advance(1.0);
    EXPECT_TRUE(Perspective::Is3D());
}

TEST(CameraKeyController, DiscreteTurnsOnlyIn2DAndByTheSignOfTheAxis) {
    ControllerScene scene;
    scene.input().SimulateAction("DiscreteRotation", {-1.0f, 0.0f});
    scene.engine.Advance(1.0);
    EXPECT_NEAR(Signed(scene.rig.Yaw()), 0.0f, 1e-3f) << "no turns in 3D";

    Perspective::Change(Perspective::Mode::TwoDimensional);
    scene.rig.movement->SetVerticalRotation(0.0f);
    // The sign picks the direction of a quarter turn: -1 takes the yaw from 0 to -90, which reads
    // as 270, and +1 brings it back.
    scene.input().SimulateAction("DiscreteRotation", {-1.0f, 0.0f});
    scene.engine.Advance(1.0);
    EXPECT_NEAR(scene.rig.Yaw(), 270.0f, 1e-3f);
    scene.input().SimulateAction("DiscreteRotation", {1.0f, 0.0f});
    scene.engine.Advance(1.0);
    EXPECT_NEAR(Signed(scene.rig.Yaw()), 0.0f, 1e-3f);
}

TEST(CameraMouseController, DragsAddImpulsesScaledToTheScreenAndScrollAddsZoomSpeed) {
    ControllerScene scene;
    CameraMovement& movement = *scene.rig.movement;
    // Without friction the speeds stay exactly what the impulses added, so the checks can compare
    // plain products.
    movement._friction = 0.0f;
    // The rotation speed of 1280 cancels the 1280 pixels, so a drag of 64 gives -64 and one of -32
    // gives +32, both with the sign flipped. Scrolling is not divided by the screen size: 2 × 3 =
    // 6.
    scene.input().SimulateAction("CameraRotateMouse", {64.0f, -32.0f});
    scene.input().SimulateAction("CameraZoomMouse", {2.0f, 0.0f});
    scene.engine.Step(kFrame);
    // 1280 pixels, the larger side, make one unit of rotation speed.
    EXPECT_FLOAT_EQ(movement._horizontalRotationSpeed, -64.0f);
    EXPECT_FLOAT_EQ(movement._verticalRotationSpeed, 32.0f);
    EXPECT_FLOAT_EQ(movement._zoomSpeed, 6.0f);
    EXPECT_EQ(scene.rotationStops, 1);
    EXPECT_EQ(scene.zoomStops, 1);
    scene.engine.Step(kFrame);
    EXPECT_FLOAT_EQ(movement._horizontalRotationSpeed, -64.0f) << "an impulse, not a target";

    Application::SimulatePlatform(RuntimePlatform::OSXPlayer);
    scene.input().SimulateAction("CameraZoomMouse", {2.0f, 0.0f});
    scene.engine.Step(kFrame);
    // The same scroll of 2 adds 0.3 here instead of 6, a twentieth, on top of the 6 already there.
    EXPECT_FLOAT_EQ(movement._zoomSpeed, 6.3f) << "macOS scrolls in finer steps";
}

TEST(CameraMouseController, In2DDragsPastOnePercentOfTheWidthTurnTheView) {
    ControllerScene scene;
    Screen::Set(1920, 1080, 96.0f);
    Perspective::Change(Perspective::Mode::TwoDimensional);
    scene.rig.movement->SetVerticalRotation(0.0f);
    // One percent of 1920 is 19.2 pixels. The first 15 are just stored; the next 5 make 20, which
    // starts the turn and clears the sum, so no remainder carries into a later drag.
    scene.input().SimulateAction("CameraRotateMouse", {15.0f, 0.0f});
    scene.engine.Step(kFrame);
    EXPECT_FALSE(scene.rig.movement->_isPlayingDiscreteAnimation);
    EXPECT_FLOAT_EQ(scene.mouse->_accumulatedHorizontalDragFor2D, 15.0f);
    EXPECT_EQ(scene.rig.movement->_horizontalRotationSpeed, 0.0f) << "no orbit in 2D";
    scene.input().SimulateAction("CameraRotateMouse", {5.0f, 0.0f});
    scene.engine.Step(kFrame);
    EXPECT_TRUE(scene.rig.movement->_isPlayingDiscreteAnimation) << "20 pixels are past 19.2";
    EXPECT_EQ(scene.mouse->_accumulatedHorizontalDragFor2D, 0.0f);
    scene.engine.Advance(1.0);
    EXPECT_NEAR(scene.rig.Yaw(), 90.0f, 1e-3f);
}

// A rig with the touch hub and the touch controller, started.
struct TouchScene {
    Engine engine;
    TouchInputManager& hub = GameObject::Create("TouchHub").AddComponent<TouchInputManager>();
    TestRig rig{0.0f, 0.0f};
    CameraTouchControllerDelegate& controller = rig.zoomContainer.AddComponent<CameraTouchControllerDelegate>();
    int zoomStops = 0;
    int rotationStops = 0;
    ScopedConnection zoomStopped = rig.movement->OnStopZoomAnimations.Connect([this] { ++zoomStops; });
    ScopedConnection rotationStopped = rig.movement->OnStopRotationAnimations.Connect([this] { ++rotationStops; });

    TouchScene() {
        controller._zoomSpeed = 2.0f;
        controller._rotationSpeed = 100.0f;
        engine.Step(kFrame);
    }
};

TEST(CameraTouchController, APinchZoomsFromItsSecondFrameOn) {
    TouchScene scene;
    CameraMovement& movement = *scene.rig.movement;
    // Events are invoked without stepping the engine, so the speeds checked are what the handler
    // wrote, before friction can change them.
    scene.hub.OnZoom.Invoke(0.30f);
    EXPECT_EQ(movement._zoomSpeed, 0.0f) << "the first frame only records the spread";
    EXPECT_EQ(scene.zoomStops, 0);

    scene.hub.OnZoom.Invoke(0.35f);
    // The spread grew by 0.05, times the zoom speed of 2.
    EXPECT_NEAR(movement._zoomSpeed, 0.1f, 1e-6f) << "spreading the fingers zooms in";
    EXPECT_EQ(scene.zoomStops, 1);
    scene.hub.OnZoom.Invoke(0.35f);
    EXPECT_EQ(scene.zoomStops, 1) << "an unchanged spread is no user input";

    scene.hub.OnZoomEnd.Invoke();
    EXPECT_EQ(scene.controller._zoomDistanceLastFrame, 0.0f);
    // Cleared so that a leftover cannot hide a jump: if the end of the pinch did not reset the
    // stored spread, going from 0.35 to 0.10 would add -0.5.
    movement._zoomSpeed = 0.0f;
    scene.hub.OnZoom.Invoke(0.10f);
    EXPECT_EQ(movement._zoomSpeed, 0.0f) << "a new pinch starts recording again";
}

TEST(CameraTouchController, DragsOrbitIn3DAndAddUpToOneTurnIn2D) {
    TouchScene scene;
    CameraMovement& movement = *scene.rig.movement;
    scene.hub.OnCameraRotation.Invoke({0.1f, 0.05f});
    // A tenth of the screen times 100 gives 10, and both axes are applied with the sign reversed.
    EXPECT_FLOAT_EQ(movement._horizontalRotationSpeed, -10.0f);
    EXPECT_FLOAT_EQ(movement._verticalRotationSpeed, -5.0f);
    EXPECT_EQ(scene.rotationStops, 1);
    scene.hub.OnCameraRotation.Invoke({0.0f, 0.0f});
    EXPECT_EQ(scene.rotationStops, 1);

    Perspective::Change(Perspective::Mode::TwoDimensional);
    // Removes the speed left by the 3D drag, so that the check for no orbit below sees what the 2D
    // drags add.
    movement._horizontalRotationSpeed = 0.0f;
    scene.hub.OnCameraRotation.Invoke({0.015f, 0.0f});
    EXPECT_FALSE(movement._isPlayingDiscreteAnimation);
    scene.hub.OnCameraRotation.Invoke({0.01f, 0.0f});
    EXPECT_TRUE(movement._isPlayingDiscreteAnimation) << "2.5 % of the screen is past the 2 % threshold";
    EXPECT_EQ(scene.controller._accumulatedHorizontalDragFor2D, 0.0f);
    EXPECT_EQ(movement._horizontalRotationSpeed, 0.0f) << "no orbit in 2D";
    scene.engine.Advance(0.6);
    EXPECT_NEAR(scene.rig.Yaw(), 90.0f, 1e-3f);
}

}  // namespace
}  // namespace jorvel::test
