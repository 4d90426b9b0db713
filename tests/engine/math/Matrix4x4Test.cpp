/*
 * Checks that Matrix4x4 composes, inverts and projects by the conventions its users rely on. In a
 * product the rightmost factor acts on a point first, so Translate * Rotate * Scale scales before
 * it rotates and moves. Comparisons allow a small tolerance, because trigonometry and inversion
 * leave rounding errors.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/engine/math/MathPrinters.h"

namespace jorvel {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct Pose {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

TEST(Matrix4x4Test, TRSTimesInverseIsIdentity) {
    // The poses mix negative angles, uneven scales and a pitch close to 90. No scale has a zero
    // component, since such a matrix has no inverse.
    const std::vector<Pose> poses = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
        {{-4, 0.5f, 10}, {30, -45, 10}, {2, 3, 0.5f}},
        {{100, -200, 5}, {89, 180, -90}, {0.1f, 10, 1}},
    };
    for (const Pose& p : poses) {
        SCOPED_TRACE(::testing::PrintToString(p.position) + " " + ::testing::PrintToString(p.euler));
        Matrix4x4 m = Matrix4x4::TRS(p.position, Quaternion::Euler(p.euler), p.scale);
        // Both orders are multiplied out, because their rounding errors differ.
        for (const Matrix4x4& product : {m * m.inverse(), m.inverse() * m}) {
            for (int row = 0; row < 4; ++row)
                for (int col = 0; col < 4; ++col) EXPECT_NEAR(product(row, col), row == col ? 1.0f : 0.0f, 1e-4f);
        }
    }
}

TEST(Matrix4x4Test, TRSScalesThenRotatesThenTranslates) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 1, 1});
    // The x scale leaves forward alone, yaw 90 turns it to (1, 0, 0), and the translation gives
    // (2, 2, 3).
    ExpectNear(m.MultiplyPoint3x4(Vector3::forward()), {2, 2, 3});
    // Right is scaled to (2, 0, 0), turned to (0, 0, -2) and moved to (1, 2, 1). Rotating before
    // scaling would give (1, 2, 2) instead.
    ExpectNear(m.MultiplyPoint3x4(Vector3::right()), {1, 2, 1});
    // A direction is scaled and rotated but not moved.
    ExpectNear(m.MultiplyVector(Vector3::forward()), {1, 0, 0});
    ExpectNear(m.GetPosition(), {1, 2, 3});
    Matrix4x4 composed = Matrix4x4::Translate({1, 2, 3}) * Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)) *
                         Matrix4x4::Scale({2, 1, 1});
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(composed.m[i], m.m[i], 1e-5f);
}

TEST(Matrix4x4Test, PerspectiveMapsNearAndFarToMinusOneAndOne) {
    const float fov = 60, aspect = 16.0f / 9, nearClip = 0.3f, farClip = 1000;
    Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, nearClip, farClip);
    // Both points have positive z, so the camera looks along +Z. The result is already divided by
    // w, which is why depth can be compared with -1 and 1 directly.
    EXPECT_NEAR(p.MultiplyPoint({0, 0, nearClip}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, farClip}).z, 1.0f, 1e-4f);
    // The frustum's top right corner on the near plane lands on the clip square's corner.
    float halfHeight = nearClip * std::tan(fov * 0.5f * Mathf::Deg2Rad);
    // The field of view is the vertical angle: half of 60 degrees at distance 0.3 gives a half
    // height of about 0.1732, and the aspect widens that to about 0.3079.
    ExpectNear(p.MultiplyPoint({halfHeight * aspect, halfHeight, nearClip}), {1, 1, -1});
}

TEST(Matrix4x4Test, OrthographicMapsTheBoxOntoTheClipCube) {
    // The arguments are left, right, bottom, top, near and far. Two opposite corners are enough to
    // fix the scale and offset of the three axes.
    Matrix4x4 o = Matrix4x4::Orthographic(-4, 4, -2, 2, 0.1f, 50);
    ExpectNear(o.MultiplyPoint({-4, -2, 0.1f}), {-1, -1, -1});
    ExpectNear(o.MultiplyPoint({4, 2, 50}), {1, 1, 1});
}

}  // namespace
}  // namespace jorvel
