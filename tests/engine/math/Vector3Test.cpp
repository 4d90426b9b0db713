/*
 * Pins down two conventions of Vector3: the length below which normalized() gives zero, and the
 * handedness of Cross.
 */
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/math/MathPrinters.h"

namespace jorvel {
namespace {

TEST(Vector3Test, NormalizedTreatsVectorsUpTo1em5AsZero) {
    struct Case {
        Vector3 v, expected;
    };
    // A length of exactly 1e-5 still gives zero, while 2e-5 is scaled up to a full unit vector.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}},
        {{1e-5f, 0, 0}, {0, 0, 0}},
        {{0, -1e-5f, 0}, {0, 0, 0}},
        {{2e-5f, 0, 0}, {1, 0, 0}},
        {{0, 0, -2e-5f}, {0, 0, -1}},
        {{3, 4, 0}, {0.6f, 0.8f, 0}},
        {{0, 1e6f, 0}, {0, 1, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.v));
        Vector3 n = k.v.normalized();
        EXPECT_TRUE(n.ExactlyEquals(k.expected) || (n - k.expected).magnitude() < 1e-6f)
            << ::testing::PrintToString(n);
    }
}

TEST(Vector3Test, CrossFollowsTheLeftHandedAxes) {
    // Swapping the operands of a cross product flips its sign, so the operand order here is what
    // fixes the handedness.
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
}

}  // namespace
}  // namespace jorvel
