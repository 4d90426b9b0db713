/*
 * Checks what the camera data derives from the camera's pose, and what follows from it: the
 * snapped heading, its change signal, the 2D or 3D view mode and the stretching of block
 * colliders. The tests aim the camera directly. A new aim is announced, and reaches the colliders,
 * in the next level step, whereas a perspective change takes effect within the call. The last test
 * covers the frustum formulas and needs no level.
 */
#include <gtest/gtest.h>

#include "game/camera/CameraHelper.h"
#include "game/camera/Perspective.h"
#include "tests/game/TestLevel.h"

namespace jorvel::test {
namespace {

struct YawCase {
    float yaw;
    float pitch;
    Vector3 discrete;
    float discreteYaw;
};

TEST(CameraData, DiscreteDirectionSnapsTheHeadingToAnAxis) {
    const YawCase cases[] = {
        {0, 30, {0, 0, 1}, 0},     {44, 30, {0, 0, 1}, 0},   {45, 30, {1, 0, 0}, 90},  {46, 0, {1, 0, 0}, 90},
        {134, 10, {1, 0, 0}, 90},  {136, 10, {0, 0, -1}, 180}, {180, 30, {0, 0, -1}, 180}, {270, 30, {-1, 0, 0}, 270},
        {315, 30, {-1, 0, 0}, 270}, {316, 30, {0, 0, 1}, 0},   {0, 90, {0, 0, 0}, 0},
    };
    TestLevel level;
    level.Begin();
    for (const YawCase& c : cases) {
        level.AimCamera(c.yaw, c.pitch);
        EXPECT_EQ(level.cameraData->DiscreteHorizontalDirection(), c.discrete) << c.yaw << " " << c.pitch;
        EXPECT_NEAR(level.cameraData->GetDiscreteHorizontalRotation().eulerAngles().y, c.discreteYaw, 1e-3f) << c.yaw;
        // For a zero direction the rotation falls back to identity, which maps forward to itself.
        EXPECT_EQ(level.cameraData->GetDiscreteHorizontalRotation() * Vector3::forward(), c.discrete.sqrMagnitude() > 0 ? c.discrete : Vector3::forward());
    }
    level.AimCamera(0, 90);
    EXPECT_EQ(level.cameraData->ContinuousHorizontalDirection(), Vector3::zero());
    EXPECT_EQ(level.cameraData->GetContinuousHorizontalRotation(), Quaternion::identity());
}

TEST(CameraData, RaisesTheDirectionChangeOnceInTheFrameOfTheChange) {
    TestLevel level;
    level.AimCamera(44, 30);
    int changes = 0;
    // Connected before Begin, because the first frame already raises the signal once.
    ScopedConnection c = level.cameraData->OnDiscreteHorizontalDirectionChanged.Connect([&] { ++changes; });
    level.Begin();
    EXPECT_EQ(changes, 1) << "the first frame that faces an axis";
    level.Step(3);
    level.AimCamera(46, 30);
    // Aiming alone raises nothing; the count goes up in the step that follows, and three further
    // steps without a turn add nothing.
    EXPECT_EQ(changes, 1);
    level.Step();
    EXPECT_EQ(changes, 2);
    level.Step(3);
    EXPECT_EQ(changes, 2);
}

TEST(CameraData, SetsTheViewModeOnItsFirstFrameAndTheProjectionFollows) {
    for (bool startWith2D : {false, true}) {
        TestLevel level;
        level.cameraData->_startWith2D = startWith2D;
        std::vector<Perspective::Mode> announced;
        // Listening has to start before Begin to catch the announcement of the first frame. The
        // vector comparison also proves that there is exactly one.
        ScopedConnection c = Perspective::OnPerspectiveToBeChanged.Connect([&](Perspective::Mode m) { announced.push_back(m); });
        level.Begin();
        const auto mode = startWith2D ? Perspective::Mode::TwoDimensional : Perspective::Mode::ThreeDimensional;
        EXPECT_EQ(Perspective::Current(), mode);
        EXPECT_EQ(announced, std::vector<Perspective::Mode>{mode});
        EXPECT_EQ(level.camera->orthographic, startWith2D);
        Perspective::Change(Perspective::Mode::TwoDimensional);
        EXPECT_TRUE(level.camera->orthographic);
    }
}

TEST(CameraData, BlockCollidersStretchAlongTheViewingAxisIn2D) {
    TestLevel level(0.0f, 0.0f);
    level.AimCamera(0, 0, {0, 0, -20});
    BlockBase& block = level.AddBlock({0, 0, 0});
    level.Begin();
    BoxCollider& collider = *block.GetComponent<BoxCollider>();
    // 0.0002, taken off every axis in 2D. The depth along the view becomes 250.9998 and the other
    // two sides 0.9998; back in 3D the size is exactly 1 again.
    const float shrink = 20 * 0.00001f;
    Perspective::Change(Perspective::Mode::TwoDimensional);
    EXPECT_EQ(collider.size(), Vector3(1 - shrink, 1 - shrink, 251 - shrink));
    EXPECT_TRUE(collider.enabled());
    // Turning the camera re-stretches along the new axis.
    level.AimCamera(90, 0, {-20, 0, 0});
    // Without this step the collider would still be stretched along z.
    level.Step();
    EXPECT_EQ(collider.size(), Vector3(251 - shrink, 1 - shrink, 1 - shrink));
    Perspective::Change(Perspective::Mode::ThreeDimensional);
    EXPECT_EQ(collider.size(), Vector3(1, 1, 1));
}

TEST(CameraHelper, FrustumFormulasAgree) {
    // 2 * 10 * tan(30°) = 11.547. The orthographic size is half of that, 5.7735.
    EXPECT_NEAR(CameraHelper::FrustumHeightAtDistance(60, 10), 11.547f, 1e-3f);
    EXPECT_NEAR(CameraHelper::DistanceFromHeightAndFov(60, 11.547f), 10.0f, 1e-3f);
    EXPECT_NEAR(CameraHelper::OrthographicSizeFromFOVAndDistance(60, 10), 5.7735f, 1e-3f);
    EXPECT_NEAR(CameraHelper::FOVForHeightAndDistance(11.547f, 10), 60.0f, 1e-3f);
    // Narrowing the field of view to 2 degrees while keeping the same height moves the camera back
    // to 5.7735 / tan(1°), about 330.8.
    EXPECT_NEAR(CameraHelper::DistanceFromHeightAndFov(2, CameraHelper::FrustumHeightAtDistance(60, 10)), 330.8f, 0.1f);
}

}  // namespace
}  // namespace jorvel::test
