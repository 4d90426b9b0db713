/*
 * Checks Perlin noise by its properties and not by a table of outputs: results stay within 0 to 1,
 * whole-number points read one half, small steps make small changes, and cells and axes differ.
 * Non-finite input must read one half too.
 */
#include "engine/math/Perlin.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/math/Mathf.h"

namespace jorvel {
namespace {

TEST(PerlinTest, StaysWithinZeroToOneAndUsesTheRange) {
    float lowest = 1, highest = 0;
    // The uneven steps spread the samples over many positions inside the cells, rather than
    // hitting whole numbers where the noise is always one half.
    for (float x = -40; x < 40; x += 0.173f)
        for (float y = -40; y < 40; y += 0.191f) {
            float n = Perlin::Noise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            lowest = Mathf::Min(lowest, n);
            highest = Mathf::Max(highest, n);
        }
    // A constant would satisfy the bounds above, so the spread is checked as well.
    EXPECT_LT(lowest, 0.2f);
    EXPECT_GT(highest, 0.8f);
}

TEST(PerlinTest, ReadsOneHalfOnTheLattice) {
    struct Point {
        float x, y;
    };
    // Negative and large coordinates are included because the cell must be found correctly there
    // too.
    for (Point p : std::vector<Point>{{0, 0}, {1, 0}, {3, 7}, {-5, 2}, {-1, -1}, {255, 256}, {10000, 3}}) {
        EXPECT_NEAR(Perlin::Noise(p.x, p.y), 0.5f, 1e-6f) << p.x << ", " << p.y;
    }
}

TEST(PerlinTest, IsContinuousAcrossCells) {
    const float step = 1e-3f;
    for (float y : {-3.3f, 0.0f, 0.5f, 12.75f}) {
        for (float x = -3; x < 3; x += step) {
            // A change below 0.01 over a step of 0.001 allows a slope of up to 10, but not a jump
            // at a cell border. Swapping the arguments tests the other axis.
            ASSERT_LT(Mathf::Abs(Perlin::Noise(x + step, y) - Perlin::Noise(x, y)), 0.01f) << x << ", " << y;
            ASSERT_LT(Mathf::Abs(Perlin::Noise(y, x + step) - Perlin::Noise(y, x)), 0.01f) << y << ", " << x;
        }
    }
}

TEST(PerlinTest, DiffersBetweenCellsAndAxes) {
    // The game samples P(s, 0), P(s, 10), P(s, 20) and P(b, 0), P(0, b) for independent motion.
    int differing = 0;
    for (float s = 0.5f; s < 20; s += 1.0f) {
        if (Mathf::Abs(Perlin::Noise(s, 0) - Perlin::Noise(s, 10)) > 0.01f) ++differing;
        if (Mathf::Abs(Perlin::Noise(s, 0.5f) - Perlin::Noise(0.5f, s)) > 0.01f) ++differing;
    }
    // The loop makes 20 passes with two comparisons each. The first pass compares (0.5, 0.5) with
    // itself, so at most 39 can differ, and a few chance matches are allowed.
    EXPECT_GT(differing, 30);
}

TEST(PerlinTest, NonFiniteInputReadsOneHalf) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(Perlin::Noise(nan, 0), 0.5f);
    EXPECT_EQ(Perlin::Noise(0, inf), 0.5f);
    EXPECT_EQ(Perlin::Noise(-inf, 1e30f), 0.5f);
}

}  // namespace
}  // namespace jorvel
