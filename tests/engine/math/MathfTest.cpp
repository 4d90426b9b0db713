/*
 * Pins down the rounding, interpolation, angle and damping functions of Mathf with tables of
 * inputs and expected results. Angles are in degrees and compared around the circle. SmoothDamp
 * keeps its state in a velocity passed by reference, so its tests feed value and velocity from one
 * step into the next.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <vector>

namespace jorvel {
namespace {

TEST(MathfTest, RoundSendsHalvesToTheEvenNeighbour) {
    struct Case {
        float v, rounded;
    };
    // Ties such as 2.5 and 3.5 go to 2 and 4, and their negatives mirror them. A result of
    // negative zero for -0.5 would pass as well, since it compares equal to 0.
    const std::vector<Case> cases = {{2.5f, 2},   {3.5f, 4},   {-2.5f, -2}, {0.5f, 0},  {1.5f, 2},
                                     {-0.5f, 0},  {-1.5f, -2}, {2.4f, 2},   {2.6f, 3},  {-2.6f, -3}};
    for (const Case& k : cases) {
        EXPECT_EQ(Mathf::Round(k.v), k.rounded) << k.v;
        EXPECT_EQ(Mathf::RoundToInt(k.v), static_cast<int>(k.rounded)) << k.v;
    }
}

TEST(MathfTest, RoundToGridSendsHalvesToTheEvenMultiple) {
    struct Case {
        float v, step, rounded;
    };
    // The tie is decided on v / step: 0.375 / 0.25 = 1.5 and 0.625 / 0.25 = 2.5 both go to 2, so
    // both give 0.5. The tied values are exact in binary, which makes them true ties and not near
    // misses.
    const std::vector<Case> cases = {
        {0.125f, 0.25f, 0.0f}, {0.375f, 0.25f, 0.5f}, {0.625f, 0.25f, 0.5f}, {-0.125f, 0.25f, 0.0f},
        {0.3f, 0.25f, 0.25f},  {0.25f, 0.5f, 0.0f},   {0.75f, 0.5f, 1.0f},   {1.25f, 0.5f, 1.0f},
        {-0.75f, 0.5f, -1.0f}, {2.2f, 0.5f, 2.0f},    {3.0f, 0.5f, 3.0f},
    };
    for (const Case& k : cases) EXPECT_FLOAT_EQ(Mathf::RoundToGrid(k.v, k.step), k.rounded) << k.v << " step " << k.step;
}

TEST(MathfTest, ClampAndLerpStayWithinTheirEnds) {
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(0.25f), 0.25f);
    EXPECT_EQ(Mathf::Clamp01(7.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 0.25f), 2.5f);
    // Factors outside 0 to 1 are clamped, so -1 and 3 give the ends themselves; the unclamped form
    // goes on to 2 + 2 * 2 = 6.
    EXPECT_EQ(Mathf::Lerp(2, 4, -1), 2.0f);
    EXPECT_EQ(Mathf::Lerp(2, 4, 3), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 2), 6.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    // Equal ends leave no span to divide by, and the result is 0.
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 3), 0.0f);
}

TEST(MathfTest, DeltaAngleIsTheShortestSignedTurn) {
    struct Case {
        float from, to, delta;
    };
    // Results lie above -180 and up to 180 inclusive, so a half turn is +180 in either direction,
    // while 181 becomes -179. From 1000 to -1000 is -2000, and six full turns bring that to 160.
    const std::vector<Case> cases = {{0, 90, 90},      {350, 10, 20},  {10, 350, -20}, {0, 180, 180},
                                     {0, -180, 180},   {0, 540, 180},  {720, 10, 10},  {-10, 10, 20},
                                     {90, -90, 180},   {0, 181, -179}, {45, 45, 0},    {1000, -1000, 160}};
    for (const Case& k : cases) EXPECT_NEAR(Mathf::DeltaAngle(k.from, k.to), k.delta, 1e-3f) << k.from << " -> " << k.to;
}

TEST(MathfTest, LerpAngleCrossesZeroTheShortWay) {
    // Measured with DeltaAngle because 0 and 360 are the same direction, and either would be a
    // correct midpoint.
    EXPECT_NEAR(Mathf::DeltaAngle(0, Mathf::LerpAngle(350, 10, 0.5f)), 0.0f, 1e-4f);
    EXPECT_NEAR(Mathf::DeltaAngle(0, Mathf::LerpAngle(10, 350, 0.5f)), 0.0f, 1e-4f);
    // A quarter of the 20 degrees from 350 to 10 ends at 355; the factor of 7 below is clamped and
    // stops at 10.
    EXPECT_NEAR(Mathf::DeltaAngle(355, Mathf::LerpAngle(350, 10, 0.25f)), 0.0f, 1e-4f);
    EXPECT_NEAR(Mathf::DeltaAngle(10, Mathf::LerpAngle(350, 10, 7.0f)), 0.0f, 1e-4f);
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
    struct Case {
        float from, to, smoothTime, deltaTime;
    };
    // The fourth case takes steps five times as long as its smoothing time, where overshoot is
    // most likely; the last starts on its target.
    const std::vector<Case> cases = {
        {0, 10, 0.3f, 1.0f / 60}, {10, 0, 0.3f, 1.0f / 60}, {-5, 5, 0.05f, 1.0f / 30},
        {0, 1, 0.1f, 0.5f},       {3, -3, 1.0f, 0.02f},     {2, 2, 0.3f, 1.0f / 60},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.from << " -> " << k.to << " dt " << k.deltaTime);
        float value = k.from, velocity = 0.0f;
        // Makes a positive product mean past the target in both directions: going from 10 to 0, a
        // value of -0.1 gives (-0.1 - 0) * -1 = 0.1.
        float direction = Mathf::Sign(k.to - k.from);
        for (float t = 0; t < 10.0f * k.smoothTime + 1.0f; t += k.deltaTime) {
            value = Mathf::SmoothDamp(value, k.to, velocity, k.smoothTime, k.deltaTime);
            ASSERT_LE((value - k.to) * direction, 1e-6f) << "overshot to " << value;
        }
        EXPECT_NEAR(value, k.to, 1e-3f);
    }
}

TEST(MathfTest, SmoothDampRespectsMaxSpeed) {
    float value = 0.0f, velocity = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        float next = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 1.0f / 60, 6.0f);
        // At a top speed of 6, one frame may cover at most 6 / 60 = 0.1, plus a little for
        // rounding. Sixty frames can thus reach about 6, and the final check for more than 4 shows
        // that the limit does not stall the motion.
        EXPECT_LE(next - value, 6.0f / 60 + 1e-4f);
        value = next;
    }
    EXPECT_GT(value, 4.0f);
}

}  // namespace
}  // namespace jorvel
