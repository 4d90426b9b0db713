/*
 * Checks the conversions between screen, viewport and world points, the rays through pixels, and
 * the choice of the main camera. Expected values are worked out by hand from the half angle of 30
 * degrees and a screen of 1280 by 720, with the origin of the screen at the bottom left. Cameras
 * come mostly from the fixture's AddCamera, and the screen size is read from Screen, so changing
 * it there changes the results.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/Screen.h"
#include "tests/engine/render/RenderTest.h"

namespace jorvel {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public test::RenderTest {};

TEST_F(CameraTest, PerspectiveRaysLeaveTheNearPlaneThroughThePixel) {
    Camera& camera = AddCamera();
    // The top edge lies 30 degrees above the view axis; the side edges lie further out by the
    // aspect, 1280 / 720 = 1.778.
    const float tanHalf = std::tan(30.0f * Mathf::Deg2Rad), aspect = 1280.0f / 720.0f, near = camera.nearClipPlane;
    struct Case {
        Vector3 screen;
        Vector3 through;  // camera-space direction before normalising
    } cases[] = {
        {{640, 360, 0}, {0, 0, 1}},
        {{640, 720, 0}, {0, tanHalf, 1}},
        {{0, 360, 0}, {-tanHalf * aspect, 0, 1}},
        {{1280, 0, 0}, {tanHalf * aspect, -tanHalf, 1}},
        {{960, 540, 7}, {tanHalf * aspect * 0.5f, tanHalf * 0.5f, 1}},
    };
    for (const Case& c : cases) {
        Ray ray = camera.ScreenPointToRay(c.screen);
        ExpectNear(ray.direction, c.through.normalized());
        // The direction is scaled before normalising, when its z is 1, so the origin lands on the
        // near plane at depth near even for slanted rays.
        ExpectNear(ray.origin, c.through * near);
    }
}

TEST_F(CameraTest, RaysFollowTheCameraPose) {
    // Yaw 90 faces +X; a positive pitch looks down.
    Camera& camera = AddCamera({1, 2, 3}, {30, 90, 0});
    Ray ray = camera.ScreenPointToRay({640, 360, 0});
    // Pitch 30 tips the +X direction down, to about (0.866, -0.5, 0).
    ExpectNear(ray.direction, {std::cos(30.0f * Mathf::Deg2Rad), -std::sin(30.0f * Mathf::Deg2Rad), 0});
    ExpectNear(ray.origin, Vector3(1, 2, 3) + ray.direction * camera.nearClipPlane);
}

TEST_F(CameraTest, OrthographicRaysRunParallelFromTheNearPlane) {
    Camera& camera = AddCamera({0, 0, -10});
    camera.orthographic = true;
    camera.orthographicSize = 5.0f;
    // The size is half the height, so the half width is 5 * 1.778 = 8.889. A quarter of the way
    // across, at x = 320, the ray starts at -4.444.
    const float halfWidth = 5.0f * 1280.0f / 720.0f;
    struct Case {
        Vector3 screen;
        Vector3 origin;
    } cases[] = {
        {{640, 360, 0}, {0, 0, -10 + 0.3f}},
        {{1280, 720, 0}, {halfWidth, 5, -10 + 0.3f}},
        {{320, 0, 0}, {-halfWidth * 0.5f, -5, -10 + 0.3f}},
    };
    for (const Case& c : cases) {
        Ray ray = camera.ScreenPointToRay(c.screen);
        ExpectNear(ray.origin, c.origin);
        ExpectNear(ray.direction, {0, 0, 1});
    }
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    for (bool orthographic : {false, true}) {
        Camera& camera = AddCamera({2, 5, -8}, {25, 40, 0});
        camera.orthographic = orthographic;
        for (Vector3 world : {Vector3(0, 0, 0), Vector3(3, 1, 4), Vector3(-2, 6, 1)}) {
            // The z of the screen point has to carry the depth, or the way back could not tell
            // points along the same ray apart.
            Vector3 screen = camera.WorldToScreenPoint(world);
            ExpectNear(camera.ScreenToWorldPoint(screen), world, 1e-3f);
            // The ray through that pixel passes the point.
            Ray ray = camera.ScreenPointToRay(screen);
            Vector3 toPoint = world - ray.origin;
            ExpectNear(toPoint.normalized(), ray.direction, 1e-3f);
        }
        // The camera is removed and a frame run before the next pass adds its own.
        Object::Destroy(camera.gameObject());
        Frames(1);
    }
}

TEST_F(CameraTest, ViewportPointsAtADistanceLieOnTheFrustum) {
    Camera& camera = AddCamera();
    // At distance 10 the view is 2 * 10 * tan 30 = 11.547 high, so the top edge is at 5.774 and
    // the left edge at -5.774 * 1.778 = -10.264.
    float height = 2.0f * 10.0f * std::tan(30.0f * Mathf::Deg2Rad);
    ExpectNear(camera.ViewportToWorldPoint({0.5f, 0.5f, 10}), {0, 0, 10});
    ExpectNear(camera.ViewportToWorldPoint({0.5f, 1.0f, 10}), {0, height * 0.5f, 10});
    ExpectNear(camera.ViewportToWorldPoint({0.0f, 0.5f, 10}), {-height * 0.5f * 1280.0f / 720.0f, 0, 10});
}

TEST_F(CameraTest, ScreenSizeComesFromTheScreen) {
    Screen::Set(800, 800, 96.0f);
    Camera& camera = AddCamera();
    EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
    // x = 800 is the right edge. On a square screen it is 30 degrees off the axis, like the top
    // edge.
    Ray ray = camera.ScreenPointToRay({800, 400, 0});
    ExpectNear(ray.direction, Vector3(std::tan(30.0f * Mathf::Deg2Rad), 0, 1).normalized());

    // A minimised window has no pixels; positions stay finite.
    Screen::Set(0, 0, 96.0f);
    Vector3 screen = camera.WorldToScreenPoint({1, 1, 5});
    EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y));
    EXPECT_TRUE(std::isfinite(camera.ScreenPointToRay({0, 0, 0}).direction.x));
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraElseTheFirstEnabled) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& untagged = GameObject::Create("Untagged").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &untagged);
    // The tagged camera wins although it was added later. Disabling it brings the untagged one
    // back, and an inactive object takes its camera out of the choice too.
    Camera& tagged = AddCamera();
    EXPECT_EQ(Camera::main(), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &untagged);
    untagged.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace jorvel
