#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/camera/CameraTouchControllerDelegate.h"
#include "game/input/TouchInputManager.h"
#include "tests/game/camera/TestRig.h"

namespace jorvel::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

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
    scene.hub.OnZoom.Invoke(0.30f);
    EXPECT_EQ(movement._zoomSpeed, 0.0f) << "the first frame only records the spread";
    EXPECT_EQ(scene.zoomStops, 0);

    scene.hub.OnZoom.Invoke(0.35f);
    EXPECT_NEAR(movement._zoomSpeed, 0.1f, 1e-6f) << "spreading the fingers zooms in";
    EXPECT_EQ(scene.zoomStops, 1);
    scene.hub.OnZoom.Invoke(0.35f);
    EXPECT_EQ(scene.zoomStops, 1) << "an unchanged spread is no user input";

    scene.hub.OnZoomEnd.Invoke();
    EXPECT_EQ(scene.controller._zoomDistanceLastFrame, 0.0f);
    movement._zoomSpeed = 0.0f;
    scene.hub.OnZoom.Invoke(0.10f);
    EXPECT_EQ(movement._zoomSpeed, 0.0f) << "a new pinch starts recording again";
}

TEST(CameraTouchController, DragsOrbitIn3DAndAddUpToOneTurnIn2D) {
    TouchScene scene;
    CameraMovement& movement = *scene.rig.movement;
    scene.hub.OnCameraRotation.Invoke({0.1f, 0.05f});
    EXPECT_FLOAT_EQ(movement._horizontalRotationSpeed, -10.0f);
    EXPECT_FLOAT_EQ(movement._verticalRotationSpeed, -5.0f);
    EXPECT_EQ(scene.rotationStops, 1);
    scene.hub.OnCameraRotation.Invoke({0.0f, 0.0f});
    EXPECT_EQ(scene.rotationStops, 1);

    Perspective::Change(Perspective::Mode::TwoDimensional);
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
