/*
 * Exercises random number generation both through the static Random stream and through separate
 * RandomGenerator objects that carry their own seed. Exact words are compared where recorded runs
 * depend on them, while ranges and shapes are checked over thousands of draws. Seeds are fixed, so
 * a given build passes or fails the same way each time. Random keeps its state between calls, so
 * tests that use it call InitState before drawing.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace jorvel {
namespace {

std::vector<float> Draw(int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(Random::value());
    return values;
}

TEST(RandomTest, ASeedGivesTheSameSequenceEveryTime) {
    Random::InitState(42);
    std::vector<float> first = Draw(32);
    Random::InitState(42);
    EXPECT_EQ(Draw(32), first);
    Random::InitState(43);
    EXPECT_NE(Draw(32), first);
    // Reset has to land on the same state as seed 0, whatever was drawn before.
    Random::Reset();
    std::vector<float> fromReset = Draw(32);
    Random::InitState(0);
    EXPECT_EQ(Draw(32), fromReset);
}

TEST(RandomTest, TheStreamIsTheSameOnEveryPlatform) {
    // PCG32 words worked out independently; a change here breaks recorded seeded runs.
    struct Case {
        std::uint32_t seed;
        std::vector<std::uint32_t> words;
    };
    const std::vector<Case> cases = {{0, {0xe823a24eu, 0x7a7ecbd9u, 0x89fd6c06u}},
                                     {42, {0xc2f57bd6u, 0x6b07c4a9u, 0x72b7b29bu}}};
    for (const Case& k : cases) {
        RandomGenerator generator(k.seed);
        for (std::uint32_t word : k.words) EXPECT_EQ(generator.NextUInt(), word) << "seed " << k.seed;
    }
}

TEST(RandomTest, FloatRangesIncludeBothEnds) {
    struct Case {
        float min, max;
    };
    RandomGenerator generator(7);
    // {5, 1} passes its bounds reversed and {2, 2} has no width, so the bounds are sorted before
    // checking.
    for (Case k : std::vector<Case>{{0, 1}, {-3, 5}, {0.1f, 0.3f}, {5, 1}, {2, 2}, {-1e6f, 1e6f}}) {
        float lo = Mathf::Min(k.min, k.max), hi = Mathf::Max(k.min, k.max);
        // Each starts at the opposite end, so the first draw replaces both.
        float seenLo = hi, seenHi = lo;
        for (int i = 0; i < 20000; ++i) {
            float v = generator.Range(k.min, k.max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            seenLo = Mathf::Min(seenLo, v);
            seenHi = Mathf::Max(seenHi, v);
        }
        // The extremes must come within 1% of the ends: for -3..5 the lowest draw lies below -2.92
        // and the highest above 4.92. The 1e-6 slack lets {2, 2} pass, where both sides would
        // otherwise be 0.
        EXPECT_LT(seenLo - lo, (hi - lo) * 0.01f + 1e-6f) << k.min << ".." << k.max;
        EXPECT_GT(seenHi - lo, (hi - lo) * 0.99f - 1e-6f) << k.min << ".." << k.max;
    }
}

TEST(RandomTest, IntRangesExcludeTheMaximum) {
    struct Case {
        int min, max;
        std::set<int> all;
    };
    // Equal bounds return that value, and reversed bounds still exclude the second argument: {3,
    // 0} gives 1, 2 and 3 but not 0.
    const std::vector<Case> cases = {
        {0, 4, {0, 1, 2, 3}}, {-2, 2, {-2, -1, 0, 1}}, {3, 4, {3}}, {5, 5, {5}}, {3, 0, {1, 2, 3}},
    };
    Random::InitState(1);
    for (const Case& k : cases) {
        std::set<int> seen;
        for (int i = 0; i < 1000; ++i) seen.insert(Random::Range(k.min, k.max));
        EXPECT_EQ(seen, k.all) << k.min << ".." << k.max;
    }
    // The width INT_MAX - INT_MIN does not fit in an int, so this covers a span that signed
    // arithmetic would overflow.
    for (int i = 0; i < 1000; ++i) {
        int v = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
    }
}

TEST(RandomTest, IntRangeIsUniform) {
    RandomGenerator generator(3);
    std::vector<int> counts(6, 0);
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) ++counts[generator.Range(0, 6)];
    // Each value is expected 10000 times and may be off by 1000, about eleven standard deviations.
    for (int c : counts) EXPECT_NEAR(c, draws / 6, draws / 60);
}

TEST(RandomTest, SphereAndCircleSamplesFillTheirShapes) {
    Random::InitState(9);
    Vector3 insideSum, onSum;
    Vector2 circleSum;
    // The mean of 20000 random unit vectors strays from zero by about 1 / sqrt(20000) = 0.007, so
    // the 0.03 limit leaves room for chance but not for a missing half.
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        Vector3 inside = Random::insideUnitSphere();
        Vector3 on = Random::onUnitSphere();
        Vector2 circle = Random::insideUnitCircle();
        ASSERT_LE(inside.magnitude(), 1.0f);
        ASSERT_NEAR(on.magnitude(), 1.0f, 1e-5f);
        ASSERT_LE(circle.magnitude(), 1.0f);
        insideSum += inside;
        onSum += on;
        circleSum += circle;
    }
    // Centred: every direction is drawn.
    EXPECT_LT((insideSum / draws).magnitude(), 0.03f);
    EXPECT_LT((onSum / draws).magnitude(), 0.03f);
    EXPECT_LT((circleSum / draws).magnitude(), 0.03f);
}

}  // namespace
}  // namespace jorvel
