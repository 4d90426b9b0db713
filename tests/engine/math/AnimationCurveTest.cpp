/*
 * Pins down how an AnimationCurve is evaluated: cubic Hermite between keys, end values held
 * outside them, a step where a tangent is infinite, and zero without keys. It also checks that
 * keys stay in time order and that unusable times are refused. Key literals read as time, value,
 * incoming tangent and outgoing tangent; samples read as time and expected value.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace jorvel {
namespace {

struct Sample {
    float time, value;
};

void ExpectSamples(const AnimationCurve& curve, const std::vector<Sample>& samples) {
    for (const Sample& s : samples) EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f) << "at " << s.time;
}

TEST(AnimationCurveTest, WithoutKeysIsZeroAndWithOneKeyIsConstant) {
    ExpectSamples(AnimationCurve(), {{-1, 0}, {0, 0}, {5, 0}});
    // With one key there is no segment, so its tangents of 3 have no effect.
    ExpectSamples(AnimationCurve({{2, 7, 3, 3}}), {{-100, 7}, {2, 7}, {100, 7}});
}

TEST(AnimationCurveTest, HitsItsKeysAndHoldsTheEndValuesOutsideThem) {
    AnimationCurve curve({{0, 1, 0, 5}, {1, 3, -2, 4}, {3, -1, 1, 0}});
    // The samples at -0.001 and 3.001 show that the curve is held flat just outside its keys, not
    // continued along a tangent.
    ExpectSamples(curve, {{0, 1}, {1, 3}, {3, -1}, {-10, 1}, {-0.001f, 1}, {3.001f, -1}, {1e6f, -1}});
    // NaN reads as the first key's value instead of spreading into the result.
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 1.0f);
}

TEST(AnimationCurveTest, InterpolatesWithHermiteTangentsScaledBySegmentLength) {
    // h00 = 0.5, h10 = 0.125, h01 = 0.5, h11 = -0.125 at the middle of a segment.
    ExpectSamples(AnimationCurve({{0, 0, 0, 4}, {1, 0, 0, 0}}), {{0.5f, 0.5f}});
    // The right key's incoming tangent is weighted by h11: -0.125 * 4 = -0.5.
    ExpectSamples(AnimationCurve({{0, 0, 0, 0}, {1, 0, 4, 0}}), {{0.5f, -0.5f}});
    // Tangents are slopes per unit of time, so the segment length of 2 counts: 0.125 * 2 * 1 =
    // 0.25.
    ExpectSamples(AnimationCurve({{0, 0, 0, 1}, {2, 0, 0, 0}}), {{1.0f, 0.25f}});
    // A quarter of the way along, h01 = 3 * 0.0625 - 2 * 0.015625 = 0.15625, so the value is 2 + 2
    // * 0.15625 = 2.3125.
    ExpectSamples(AnimationCurve({{10, 2, 0, 0}, {12, 4, 0, 0}}), {{11, 3}, {10.5f, 2.3125f}, {11.5f, 3.6875f}});
}

TEST(AnimationCurveTest, HelpersBuildLinearEasedAndConstantCurves) {
    ExpectSamples(AnimationCurve::Linear(0, 0, 1, 1), {{0, 0}, {0.25f, 0.25f}, {0.5f, 0.5f}, {0.9f, 0.9f}, {2, 1}});
    ExpectSamples(AnimationCurve::Linear(1, 10, 3, 0), {{0, 10}, {2, 5}, {2.5f, 2.5f}, {4, 0}});
    // Smoothstep: flat at both ends.
    ExpectSamples(AnimationCurve::EaseInOut(0, 0, 1, 1), {{0.1f, 0.028f}, {0.5f, 0.5f}, {0.9f, 0.972f}});
    ExpectSamples(AnimationCurve::Constant(0, 1, 0.75f), {{-1, 0.75f}, {0.3f, 0.75f}, {2, 0.75f}});
    // A zero-length span still yields a usable curve.
    ExpectSamples(AnimationCurve::Linear(1, 2, 1, 5), {{0, 2}, {2, 5}});
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheValueUntilTheNextKey) {
    const float inf = std::numeric_limits<float>::infinity();
    ExpectSamples(AnimationCurve({{0, 1, 0, inf}, {1, 5, 0, 0}}), {{0.5f, 1}, {0.999f, 1}, {1, 5}});
    // An infinite incoming tangent on the right key holds the segment too, whatever its sign.
    ExpectSamples(AnimationCurve({{0, 1, 0, 0}, {1, 5, -inf, 0}}), {{0.5f, 1}, {1, 5}});
}

TEST(AnimationCurveTest, KeysStaySortedByTime) {
    AnimationCurve curve({{2, 20, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(curve.keys().front().time, 0.0f);
    // AddKey returns the index where the key landed: time 1 goes between 0 and 2, at index 1.
    // Later insertions at the front shift the indices returned earlier.
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    EXPECT_EQ(curve.AddKey(3, 30), 3);
    EXPECT_EQ(curve.AddKey(-1, -10), 0);
    EXPECT_EQ(curve.length(), 5);
    for (int i = 1; i < curve.length(); ++i) EXPECT_LT(curve.keys()[i - 1].time, curve.keys()[i].time);
    ExpectSamples(curve, {{-1, -10}, {1, 10}, {3, 30}});
}

TEST(AnimationCurveTest, AddKeyRefusesATakenOrNonFiniteTime) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    // A taken time is refused with -1, and the old value stays instead of becoming 99.
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    EXPECT_EQ(curve.AddKey(std::numeric_limits<float>::quiet_NaN(), 1), -1);
    EXPECT_EQ(curve.AddKey(std::numeric_limits<float>::infinity(), 1), -1);
    EXPECT_EQ(curve, AnimationCurve::Linear(0, 0, 1, 1));

    // The constructor drops the key with the NaN time, leaving a constant curve of 2.
    AnimationCurve built({{std::numeric_limits<float>::quiet_NaN(), 5, 0, 0}, {1, 2, 0, 0}});
    ASSERT_EQ(built.length(), 1);
    EXPECT_EQ(built.Evaluate(0), 2.0f);
}

}  // namespace
}  // namespace jorvel
