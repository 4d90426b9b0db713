/*
 * Pins down the arithmetic of CameraMovement: how speeds build up and decay, how they turn the
 * view or move the zoom, and where limits stop them. Settings and speeds are written straight into
 * the component and the engine is then stepped, so the results can be worked out by hand. Within a
 * fixed step the speed first moves towards its target and then loses a share to friction. Start
 * settings must be written before the first step, which applies them; speeds are set after it.
 */
#include "game/camera/CameraMovement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "game/camera/CameraHelper.h"
#include "tests/game/camera/TestRig.h"

namespace jorvel::test {
namespace {

constexpr double kFixedStep = 0.02;

TEST(CameraMovementSpeed, AccelerateMovesTowardsTheTargetAndNeverPastIt) {
    Engine engine;
    TestRig rig;
    struct Case {
        float responsiveness, current, target, expected;
    };
    // The rule is current + target × responsiveness, cut to the target's magnitude, and it is
    // skipped once the speed is at or beyond the target in its direction. For example 0.5, 1, 4
    // gives 1 + 2 = 3, while 10, 4, -5 gives 4 - 50 = -46, cut to -5.
    const Case cases[] = {
        {1.0f, 6.0f, 5.0f, 6.0f},    // already beyond a positive target: left alone
        {1.0f, 5.0f, 5.0f, 5.0f},
        {1.0f, -6.0f, -5.0f, -6.0f},  // beyond a negative target
        {1.0f, 3.0f, 0.0f, 3.0f},    // a target of 0 never accelerates
        {1.0f, -3.0f, 0.0f, -3.0f},
        {1.0f, 3.0f, -5.0f, -2.0f},  // reversing: one push of the target
        {1.0f, -4.0f, 5.0f, 1.0f},
        {2.0f, 0.0f, 5.0f, 5.0f},    // 10 cut to the target's magnitude
        {10.0f, 4.0f, -5.0f, -5.0f},
        {0.5f, 1.0f, 4.0f, 3.0f},
    };
    for (const Case& c : cases) {
        rig.movement->_responsiveness = c.responsiveness;
        EXPECT_FLOAT_EQ(rig.movement->Accelerate(c.current, c.target), c.expected)
            << "responsiveness " << c.responsiveness << ", current " << c.current << ", target " << c.target;
    }
}

TEST(CameraMovementSpeed, FrictionDecaysEverySpeedPerFixedStepAndRestsAtExactlyZero) {
    Engine engine;
    TestRig rig;
    CameraMovement& movement = *rig.movement;
    movement._friction = 0.1f;
    engine.Step(kFixedStep);
    movement._horizontalRotationSpeed = 1.0f;
    movement._verticalRotationSpeed = -1.0f;
    movement._zoomSpeed = 1.0f;

    engine.Step(kFixedStep);
    EXPECT_FLOAT_EQ(movement._horizontalRotationSpeed, 0.9f);
    EXPECT_FLOAT_EQ(movement._verticalRotationSpeed, -0.9f);
    EXPECT_FLOAT_EQ(movement._zoomSpeed, 0.9f);
    // Two short frames make one fixed step: friction follows the physics rate, not the frame rate.
    engine.Step(kFixedStep / 2);
    engine.Step(kFixedStep / 2);
    EXPECT_FLOAT_EQ(movement._horizontalRotationSpeed, 0.81f);

    float previous = movement._horizontalRotationSpeed;
    int steps = 0;
    // From 0.81, a tenth lost per step passes the threshold after about 108 steps; the bound of
    // 1000 just ends the loop if the speed fails to reach zero.
    while (movement._horizontalRotationSpeed != 0.0f && steps < 1000) {
        previous = movement._horizontalRotationSpeed;
        engine.Step(kFixedStep);
        ++steps;
        if (movement._horizontalRotationSpeed != 0.0f) {
            EXPECT_GE(movement._horizontalRotationSpeed, 0.00001f);
        }
    }
    EXPECT_EQ(movement._horizontalRotationSpeed, 0.0f);
    EXPECT_LT(previous * 0.9f, 0.00001f) << "zeroed only once a step fell below the threshold";
    EXPECT_EQ(movement._verticalRotationSpeed, 0.0f);
    EXPECT_EQ(movement._zoomSpeed, 0.0f);
}

TEST(CameraMovementSpeed, AHeldTargetIsReachedThroughFrictionAndReleasedSpeedsGlideToAStop) {
    Engine engine;
    TestRig rig;
    CameraMovement& movement = *rig.movement;
    movement._responsiveness = 0.5f;
    movement._friction = 0.1f;
    engine.Step(kFixedStep);
    movement.SetTargetRotationSpeed({10.0f, 0.0f});

    engine.Step(kFixedStep);
    EXPECT_FLOAT_EQ(movement._horizontalRotationSpeed, 4.5f);  // (0 + 5) × 0.9
    engine.Step(kFixedStep);
    // (4.5 + 5) × 0.9. Friction acts after the push, so the speed settles at 9, the target less a
    // tenth, and not at the 10 asked for.
    EXPECT_FLOAT_EQ(movement._horizontalRotationSpeed, 8.55f);
    engine.Step(kFixedStep);
    EXPECT_FLOAT_EQ(movement._horizontalRotationSpeed, 9.0f);  // 13.55 cut to 10, then friction
    engine.Step(kFixedStep);
    EXPECT_FLOAT_EQ(movement._horizontalRotationSpeed, 9.0f);

    movement.SetTargetRotationSpeed({0.0f, 0.0f});
    engine.Step(kFixedStep);
    // A target of 0 does not brake: the step adds nothing and friction alone takes 9 to 8.1.
    EXPECT_FLOAT_EQ(movement._horizontalRotationSpeed, 8.1f);
}

TEST(CameraMovementRotation, SpeedsTurnTheYawAgainstAndThePitchWithTheirSignAndFreezeIn2D) {
    Engine engine;
    TestRig rig(/*pitch*/ 20.0f, /*yaw*/ 100.0f);
    CameraMovement& movement = *rig.movement;
    movement._friction = 0.0f;
    engine.Step(kFixedStep);
    movement._horizontalRotationSpeed = 10.0f;
    movement._verticalRotationSpeed = 10.0f;
    engine.Advance(1.0);
    // Ten degrees per second for one second lowers the yaw from 100 and raises the pitch from 20.
    // The tolerance of 0.2 equals the turn made in one 0.02 s step.
    EXPECT_NEAR(rig.Yaw(), 90.0f, 0.2f);
    EXPECT_NEAR(rig.Pitch(), 30.0f, 0.2f);

    Perspective::Change(Perspective::Mode::TwoDimensional);
    // With friction at 0 both speeds are still 10, so if 2D did not freeze the rotation, this
    // second would carry the view on to 80 and 40.
    engine.Advance(1.0);
    EXPECT_NEAR(rig.Yaw(), 90.0f, 0.2f);
    EXPECT_NEAR(rig.Pitch(), 30.0f, 0.2f);
}

TEST(CameraMovementRotation, SoftClampScalesOutwardStepsInItsZoneAndRefusesStepsPastTheLimit) {
    // The damping curve falls from 1 at the zone's start to 0 at the hard limit.
    const AnimationCurve damping = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    // Level is 0 here; angles are free up to 45 either side of it, damped from there to 75, and
    // refused beyond.
    auto clamp = [&](float existing, float wanted) {
        return CameraMovement::SmoothAngleClamp(existing, wanted, 0.0f, 45.0f, 75.0f, damping);
    };
    struct Case {
        const char* what;
        float existing, wanted, expected;
    };
    // The curve is read at the wanted angle and scales the step. Going from 70 to 71 ends 26 of 30
    // degrees into the zone, so the damping is about 0.133 and the result 70.133. Angles above 180
    // count as negative: 310 is -50, 5 degrees into the zone on the other side, and the step of
    // -10 shrinks to about -8.33.
    const Case cases[] = {
        {"outwards in the soft zone", 70.0f, 71.0f, 70.0f + damping.Evaluate(26.0f / 30.0f)},
        {"outwards in the soft zone, looking up", 320.0f, 310.0f, 320.0f - 10.0f * damping.Evaluate(5.0f / 30.0f)},
        {"towards level", 70.0f, 69.0f, 69.0f},
        {"towards level, looking up", 310.0f, 320.0f, 320.0f},
        {"past the limit", 70.0f, 76.0f, 70.0f},
        {"past the limit, looking up", 290.0f, 284.0f, 290.0f},
        {"inside the free zone", 30.0f, 40.0f, 40.0f},
        {"left beyond the limit, still beyond", 80.0f, 79.0f, 80.0f},
        {"left beyond the limit, back to the limit", 80.0f, 75.0f, 75.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(clamp(c.existing, c.wanted), c.expected) << c.what;

    Engine engine;
    TestRig rig(/*pitch*/ 70.0f);
    rig.movement->_clampSmoothCurve = damping;
    rig.movement->SetVerticalRotation(71.0f);
    EXPECT_NEAR(rig.Pitch(), 70.0f + damping.Evaluate(26.0f / 30.0f), 1e-3f);
    // 90 is past the limit, so the call leaves the earlier damped angle in place instead of moving
    // to 75.
    rig.movement->SetVerticalRotation(90.0f);
    EXPECT_NEAR(rig.Pitch(), 70.0f + damping.Evaluate(26.0f / 30.0f), 1e-3f);
    rig.movement->SetVerticalRotation(-10.0f);
    EXPECT_NEAR(rig.Pitch(), 350.0f, 1e-3f);
}

TEST(CameraMovementRotation, YawIsFreeWithoutARangeAndClampedAroundItsOffsetWithOne) {
    Engine engine;
    TestRig rig(25.0f, 350.0f);
    CameraMovement& movement = *rig.movement;
    movement.SetHorizontalRotation(370.0f);
    EXPECT_NEAR(rig.Yaw(), 10.0f, 1e-3f);
    // Relative, unlike the setter above: 10 - 30 is -20, which reads as 340.
    movement.ApplyHorizontalRotation(-30.0f);
    EXPECT_NEAR(rig.Yaw(), 340.0f, 1e-3f);

    movement._horizontalRotationRange = 30.0f;
    movement._horizontalRotationRangeStartClamp = 20.0f;
    movement.SetHorizontalRotation(20.0f);
    EXPECT_NEAR(rig.Yaw(), 20.0f, 1e-3f) << "a step into the free zone is taken whole";
    movement.SetHorizontalRotation(35.0f);
    EXPECT_NEAR(rig.Yaw(), 20.0f, 1e-3f) << "past the range is refused";
    // The pivot keeps only its yaw, whatever was on it before.
    rig.yawPivot.transform().SetLocalEulerAngles({10.0f, 5.0f, 3.0f});
    movement.SetHorizontalRotation(15.0f);
    EXPECT_NEAR(rig.yawPivot.transform().localEulerAngles().x, 0.0f, 1e-3f);
    EXPECT_NEAR(rig.yawPivot.transform().localEulerAngles().z, 0.0f, 1e-3f);
}

TEST(CameraMovementZoom, StartZoomThenLimitsAppliedInOrderAndTheOrthographicSizeFollows) {
    Engine engine;
    TestRig rig;
    CameraMovement& movement = *rig.movement;
    movement._startZoom = -12.0f;
    movement._friction = 0.0f;
    engine.Step(kFixedStep);
    EXPECT_FLOAT_EQ(movement.CurrentZoom, -12.0f);
    EXPECT_FLOAT_EQ(rig.zoomContainer.transform().localPosition().z, -12.0f);
    EXPECT_NEAR(rig.camera->orthographicSize, CameraHelper::OrthographicSizeFromFOVAndDistance(60.0f, 12.0f), 1e-4f);

    // Pushed nearer than the near limit: back at the limit in the same frame.
    movement._zoomSpeed = 1000.0f;
    engine.Step(kFixedStep);
    EXPECT_FLOAT_EQ(movement.CurrentZoom, movement._maxZoom);
    EXPECT_FLOAT_EQ(rig.zoomContainer.transform().localPosition().z, movement._maxZoom);
    // Zooms are negative distances, so _maxZoom is the near limit and _minZoom the far one. A step
    // of 0.02 s at -2000 moves 40 units outwards, well past -20.
    movement._zoomSpeed = -2000.0f;
    engine.Step(kFixedStep);
    EXPECT_FLOAT_EQ(movement.CurrentZoom, movement._minZoom);
    EXPECT_NEAR(rig.camera->orthographicSize, CameraHelper::OrthographicSizeFromFOVAndDistance(60.0f, 20.0f), 1e-4f);

    // Crossed limits: the far limit is tested last and wins.
    movement._zoomSpeed = 0.0f;
    movement._maxZoom = -15.0f;
    movement._minZoom = -10.0f;
    // With the near limit at -15 and the far one at -10, -12 is first pulled to -15 and then,
    // being below -10, set to -10.
    movement.SetZoom(-12.0f);
    engine.Step(kFixedStep);
    EXPECT_FLOAT_EQ(movement.CurrentZoom, -10.0f);
}

TEST(CameraMovementZoom, PhonesStartAtTheirOwnZoomUnlessItIsZero) {
    struct Case {
        RuntimePlatform platform;
        float mobileZoom, expected;
    };
    for (const Case c : {Case{RuntimePlatform::Android, -8.0f, -8.0f}, Case{RuntimePlatform::IPhonePlayer, 0.0f, -12.0f},
                         Case{RuntimePlatform::LinuxPlayer, -8.0f, -12.0f}}) {
        Engine engine;
        // The platform has to be set before the first step, since the start zoom is chosen there.
        // A phone takes its own value unless that is 0, and then -12 stands, as it does on Linux
        // despite the -8.
        Application::SimulatePlatform(c.platform);
        TestRig rig;
        rig.movement->_startZoom = -12.0f;
        rig.movement->_startZoomMobile = c.mobileZoom;
        engine.Step(kFixedStep);
        EXPECT_FLOAT_EQ(rig.movement->CurrentZoom, c.expected) << "mobile zoom " << c.mobileZoom;
    }
}

TEST(CameraMovementZoom, In2DTheContainerIsParkedWhileTheZoomDrivesTheOrthographicSizeWithinLimits) {
    Engine engine;
    TestRig rig;
    CameraMovement& movement = *rig.movement;
    GameObject& visual = GameObject::Create("Visual");
    visual.transform().SetLocalPosition({1.0f, 2.0f, 0.0f});
    movement._visualZoomContainer = &visual.transform();
    movement._friction = 0.0f;
    movement._minZoom = -30.0f;
    engine.Step(kFixedStep);
    Perspective::Change(Perspective::Mode::TwoDimensional);

    movement._zoomSpeed = -10.0f;
    engine.Advance(1.5);
    // 1.5 s at -10 takes the zoom from -10 to -25. The value keeps changing in 2D although the
    // container itself stays parked.
    EXPECT_NEAR(movement.CurrentZoom, -25.0f, 0.3f);
    EXPECT_FLOAT_EQ(rig.zoomContainer.transform().localPosition().z, CameraMovement::TwoDimensionalCameraZoom);
    EXPECT_NEAR(rig.camera->orthographicSize,
                CameraHelper::OrthographicSizeFromFOVAndDistance(60.0f, -movement.CurrentZoom), 1e-4f);
    // The visual container never trails farther than 20 units and keeps its own X and Y.
    EXPECT_EQ(visual.transform().localPosition(), Vector3(1.0f, 2.0f, -20.0f));

    // Another second would reach -35, but the far limit holds in 2D as well.
    engine.Advance(1.0);
    EXPECT_FLOAT_EQ(movement.CurrentZoom, -30.0f);
}

}  // namespace
}  // namespace jorvel::test
