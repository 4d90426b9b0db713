/*
 * Fixes the rotation conventions of Quaternion and checks its ways of building and reading
 * rotations against each other. A rotation turns a vector with q * v, a product applies its right
 * factor first, and Euler angles are degrees applied as roll, pitch, then yaw. EXPECT_EQ goes
 * through the type's own equality, while finer checks measure the leftover angle in double. The
 * same rotation can have several Euler triples and two quaternions of opposite sign, so reading
 * angles back is judged by the rotation they produce or by wrapped differences.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/engine/math/MathPrinters.h"

namespace jorvel {
namespace {

// Angle in degrees between two rotations, worked out in double so that it resolves far below
// the float noise that Quaternion::Angle rounds away.
double PreciseAngle(Quaternion a, Quaternion b) {
    // Negating x, y and z inverts a unit quaternion, so the product below is inverse(a) * b, the
    // turn that leads from a to b.
    double ax = -a.x, ay = -a.y, az = -a.z, aw = a.w;
    double x = aw * b.x + ax * b.w + ay * b.z - az * b.y;
    double y = aw * b.y + ay * b.w + az * b.x - ax * b.z;
    double z = aw * b.z + az * b.w + ax * b.y - ay * b.x;
    double w = aw * b.w - ax * b.x - ay * b.y - az * b.z;
    // The length of the vector part is the sine of half the angle and w its cosine. atan2 stays
    // accurate for tiny angles, where an arc cosine near 1 loses digits, and fabs makes q and -q
    // count as one. For identity and yaw 90 both parts are about 0.7071, giving 45 degrees,
    // doubled to 90.
    return 2.0 * std::atan2(std::sqrt(x * x + y * y + z * z), std::fabs(w)) * 180.0 / 3.14159265358979;
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct RotationCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

TEST(QuaternionTest, EulerFollowsTheGeometryConventions) {
    // Sine and cosine of 30 degrees, for the one case whose result does not lie on an axis.
    const float s = 0.5f, c = std::sqrt(3.0f) / 2.0f;
    const std::vector<RotationCase> cases = {
        {{0, 0, 0}, Vector3::forward(), Vector3::forward()},
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},   // yaw 90 faces +X
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
        {{0, 180, 0}, Vector3::forward(), Vector3::back()},
        {{30, 0, 0}, Vector3::forward(), {0, -s, c}},         // positive pitch looks down
        {{-90, 0, 0}, Vector3::forward(), Vector3::up()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        // Pitch before yaw: pitching down 90 then yawing leaves the view pointing down.
        {{90, 90, 0}, Vector3::forward(), Vector3::down()},
        // Roll before yaw: roll turns up to -X, which the yaw then turns to +Z.
        {{0, 90, 90}, Vector3::up(), Vector3::forward()},
    };
    for (const RotationCase& k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.euler));
        ExpectNear(Quaternion::Euler(k.euler) * k.input, k.expected);
    }
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    const std::vector<Vector3> angles = {{30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {-75, 200, 95}, {89, -30, 400}};
    for (Vector3 e : angles) {
        SCOPED_TRACE(::testing::PrintToString(e));
        // Read from the right: roll about z, then pitch about x, then yaw about y. Each factor
        // uses a single angle, so the composition does not depend on the order under test.
        Quaternion composed = Quaternion::Euler(0, e.y, 0) * Quaternion::Euler(e.x, 0, 0) * Quaternion::Euler(0, 0, e.z);
        EXPECT_LT(PreciseAngle(Quaternion::Euler(e), composed), 1e-3);
    }
}

TEST(QuaternionTest, EulerAnglesReadBackNormalisedIntoZeroTo360) {
    // Tiny negative angles are included because adding 360 to -0.00001 in float rounds to exactly
    // 360, just outside the allowed range. The pitches around 90 and -90 approach gimbal lock,
    // where yaw and roll turn about the same axis and cannot be told apart.
    const std::vector<Vector3> angles = {
        {0, 0, 0},       {10, 20, 30},     {-30, 0, 0},      {0, -90, 0},    {0, 450, 0},      {370, -370, 725},
        {-0.00001f, 0, 0}, {0, 0, -1e-6f}, {45, 135, -170},  {-60, 300, 10}, {179, 1, 181},    {89, 30, 20},
        {89.8f, 30, 20}, {89.99f, -150, 200}, {90, 30, 20}, {90.01f, 30, -3}, {-89.9f, 10, 10}, {-90, 30, 20},
        {270, 0, 45},    {91, 0, 0},
    };
    for (Vector3 e : angles) {
        SCOPED_TRACE(::testing::PrintToString(e));
        Quaternion q = Quaternion::Euler(e);
        Vector3 read = q.eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(read[axis], 0.0f);
            EXPECT_LT(read[axis], 360.0f);
        }
        // The angles read may differ from those set, so the test asks whether they rebuild the
        // same rotation.
        EXPECT_LT(PreciseAngle(Quaternion::Euler(read), q), 1e-3) << "read back " << ::testing::PrintToString(read);
    }
}

TEST(QuaternionTest, EulerAnglesReadBackTheAnglesThatWereSet) {
    struct Case {
        Vector3 set, read;
    };
    // Negative angles come back wrapped, -45 as 315. At pitch 90 only yaw minus roll matters, 30 -
    // 20 = 10; at -90 it is their sum, 30 + 20 = 50.
    const std::vector<Case> cases = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, 450, 0}, {0, 90, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{30, -45, -10}, {30, 315, 350}},
        // Pitch beyond 90 is read as the equivalent pitch below 90 with yaw and roll flipped.
        {{120, 0, 0}, {60, 180, 180}},
        // At gimbal lock the roll is folded into the yaw.
        {{90, 30, 20}, {90, 10, 0}},
        {{-90, 30, 20}, {270, 50, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.set));
        Vector3 read = Quaternion::Euler(k.set).eulerAngles();
        // Compares around the circle, so that 359.9999 counts as close to 0.
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(Mathf::DeltaAngle(read[axis], k.read[axis]), 0.0f, 1e-3f);
    }
}

TEST(QuaternionTest, LookRotationPointsForwardWithUpAsCloseAsPossible) {
    struct Case {
        Vector3 forward, up;
    };
    // Neither vector has to be of unit length or at right angles to the other. No row has them
    // parallel, because the cross product below would then vanish and define no plane.
    const std::vector<Case> cases = {
        {Vector3::forward(), Vector3::up()}, {Vector3::right(), Vector3::up()}, {Vector3::back(), Vector3::up()},
        {{1, -1, 1}, Vector3::up()},         {{0, 5, 0.1f}, Vector3::up()},     {Vector3::forward(), Vector3::right()},
        {{2, 3, -4}, {0, 2, 0}},             {{0, -1, 0}, Vector3::forward()},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.forward) + " up " + ::testing::PrintToString(k.up));
        Quaternion q = Quaternion::LookRotation(k.forward, k.up);
        ExpectNear(q * Vector3::forward(), k.forward.normalized());
        Vector3 up = q * Vector3::up();
        // The rotated up lies in the plane of forward and the requested up, on the requested side.
        EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(k.forward, k.up).normalized()), 0.0f, 1e-5f);
        // The plane check alone would also accept an upside-down result; the positive dot product
        // rules that out.
        EXPECT_GT(Vector3::Dot(up, k.up), 0.0f);
    }
    EXPECT_EQ(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0));
    // Looking equally down and ahead is a pitch of +45, as positive pitch looks down.
    EXPECT_EQ(Quaternion::LookRotation({0, -1, 1}), Quaternion::Euler(45, 0, 0));
}

TEST(QuaternionTest, LookRotationSurvivesDegenerateInput) {
    // A zero forward names no direction, so the result is the identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // Up parallel to forward: any roll will do, but forward must still hold and nothing may be NaN.
    Quaternion q = Quaternion::LookRotation(Vector3::up(), Vector3::up());
    ExpectNear(q * Vector3::forward(), Vector3::up());
    // A NaN component would make this comparison fail, and unit length shows that the result is
    // still a rotation.
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
}

TEST(QuaternionTest, AngleAxisMatchesEuler) {
    // Turning about up is yaw, about right is pitch and about forward is roll.
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::up()), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::right()), Quaternion::Euler(30, 0, 0));
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::forward()), Quaternion::Euler(0, 0, 90));
    // The axis need not be of unit length: (0, 2, 0) acts like up. A zero axis, in the next check,
    // yields the identity.
    EXPECT_EQ(Quaternion::AngleAxis(-45, {0, 2, 0}), Quaternion::Euler(0, -45, 0));
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::zero()), Quaternion::identity());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::AngleAxis(70, {1, 1, 0})), 70.0f, 1e-3f);
}

TEST(QuaternionTest, SlerpTakesTheShortArc) {
    Quaternion yaw90 = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::Slerp(Quaternion::identity(), yaw90, 0.5f), Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(Quaternion::Slerp(Quaternion::identity(), yaw90, 0.25f), Quaternion::Euler(0, 22.5f, 0));
    // Factors beyond 0 to 1 are clamped to the ends, here and with -1 below.
    EXPECT_EQ(Quaternion::Slerp(Quaternion::identity(), yaw90, 2.0f), yaw90);
    EXPECT_EQ(Quaternion::Slerp(Quaternion::identity(), yaw90, -1.0f), Quaternion::identity());
    // Across 0/360 and across the double cover (q and -q are one rotation).
    EXPECT_EQ(Quaternion::Slerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.5f), Quaternion::identity());
    // The same rotation as yaw90, but its dot product with the identity is about -0.7071. Unless
    // one end is flipped, the blend would take the 270 degree way round and miss yaw 45.
    Quaternion negated{-yaw90.x, -yaw90.y, -yaw90.z, -yaw90.w};
    EXPECT_EQ(Quaternion::Slerp(Quaternion::identity(), negated, 0.5f), Quaternion::Euler(0, 45, 0));
    // Nearly equal rotations must not divide by a vanishing sine.
    Quaternion close = Quaternion::Euler(0, 0.01f, 0);
    EXPECT_EQ(Quaternion::Slerp(Quaternion::identity(), close, 0.5f), Quaternion::Euler(0, 0.005f, 0));
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
    const std::vector<Vector3> angles = {{0, 90, 0}, {30, -45, 10}, {-80, 200, 370}};
    const Vector3 v{1, 2, 3};
    for (Vector3 e : angles) {
        SCOPED_TRACE(::testing::PrintToString(e));
        Quaternion q = Quaternion::Euler(e);
        EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity());
        EXPECT_EQ(Quaternion::Inverse(q) * q, Quaternion::identity());
        // The brackets make q turn the vector first and the inverse bring it back. Three different
        // components in v let swapped axes or signs show.
        ExpectNear(Quaternion::Inverse(q) * (q * v), v);
    }
}

}  // namespace
}  // namespace jorvel
