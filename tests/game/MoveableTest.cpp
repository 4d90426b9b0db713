/*
 * Tests how a body travels: where it stops, how fast it goes, and what makes it refuse, bounce,
 * divert or abort. Several tests move a player through its chosen direction and step frames until
 * the level settles; others call ForceMovement on the body itself, which is given a target
 * position instead of a block. Settled positions are compared exactly, because a finished movement
 * ends on its target, while the speed checks in mid-flight allow for one frame of travel.
 */
#include <gtest/gtest.h>

#include "game/camera/Perspective.h"
#include "tests/game/CountingBlock.h"
#include "tests/game/TestLevel.h"

namespace jorvel::test {
namespace {

Vector3 PositionOf(const Component& c) { return c.transform().position(); }

struct LandingCase {
    const char* name;
    Vector3 blockPosition;
    bool soft;
    Vector3 direction;  // camera-relative, camera facing +z
    // A hard block stops the body one unit before its own position, while a soft one lets it in:
    // with the block at 4 on the x axis the player ends at 3 or at 4.
    Vector3 expected;
};

class Landing : public ::testing::TestWithParam<LandingCase> {};

TEST_P(Landing, StopsAgainstTheFaceOrInsideASoftBlock) {
    const LandingCase& c = GetParam();
    TestLevel level;
    PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
    CountingBlock& block = level.AddBlock<CountingBlock>(c.blockPosition, "Target");
    block._isSoftBlock = c.soft;
    level.Begin();

    level.Move(player, c.direction);
    // The turn is recorded when the move starts, before the body has arrived.
    EXPECT_EQ(ActionManager::PlayerEvents.size(), 1u);
    level.Settle();
    EXPECT_EQ(PositionOf(player), c.expected);
    ASSERT_EQ(block.collisions(), 1);
    EXPECT_EQ(block.directions[0], c.direction);
    EXPECT_EQ(block.strikers, std::vector<std::string>{"Player"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Landing,
    ::testing::Values(LandingCase{"Right", {4, 0, 0}, false, {1, 0, 0}, {3, 0, 0}},
                      LandingCase{"Forward", {0, 0, 6}, false, {0, 0, 1}, {0, 0, 5}},
                      LandingCase{"Up", {0, 3, 0}, false, {0, 1, 0}, {0, 2, 0}},
                      LandingCase{"Down", {0, -2, 0}, false, {0, -1, 0}, {0, -1, 0}},
                      LandingCase{"IntoSoftBlock", {4, 0, 0}, true, {1, 0, 0}, {4, 0, 0}},
                      LandingCase{"IntoSoftBlockBehind", {0, 0, -3}, true, {0, 0, -1}, {0, 0, -3}}),
    [](const ::testing::TestParamInfo<LandingCase>& p) { return std::string(p.param.name); });

// At speed 1 the body is at 1 after one second, give or take one frame's travel of 1/60. On the
// way back from 11 it covers 2.5 in a second, so it is expected near 8.5.
TEST(Moveable, SpeedFollowsTheCurveAndUndoRunsTwoAndAHalfTimesFaster) {
    TestLevel level;
    PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
    TestLevel::MoverOf(player)._speed = 1.0f;
    level.AddBlock({12, 0, 0});
    level.Begin();
    level.Move(player, Vector3::right());
    level.Advance(1.0);
    EXPECT_NEAR(PositionOf(player).x, 1.0f, 1.0f / 60.0f + 1e-4f);
    level.Settle();
    EXPECT_EQ(PositionOf(player), Vector3(11, 0, 0));
    level.Undo();
    level.Advance(1.0);
    EXPECT_NEAR(PositionOf(player).x, 11.0f - 2.5f, 2.5f / 60.0f + 1e-4f);
}

TEST(Moveable, TargetsSnapToTheQuarterGridWithHalvesToEven) {
    struct Case {
        float target;
        float expected;
    };
    // 2.37 * 4 = 9.48 rounds to 9, giving 2.25. Exact halves go to the even neighbour: 0.125 * 4 =
    // 0.5 becomes 0, 0.375 * 4 = 1.5 becomes 2 and so 0.5, and -0.625 * 4 = -2.5 becomes -2 and so
    // -0.5.
    const Case cases[] = {{2.37f, 2.25f}, {0.125f, 0.0f}, {0.375f, 0.5f}, {-0.625f, -0.5f}, {3.0f, 3.0f}};
    for (const Case& c : cases) {
        TestLevel level;
        Moveable& body = TestLevel::MoverOf(level.AddPlayer({0, 0, 0}));
        level.Begin();
        body.ForceMovement({c.target, 0, 0}, 1.0f, nullptr);
        EXPECT_EQ(body._targetPosition.x, c.expected) << c.target;
        level.Settle();
        EXPECT_EQ(PositionOf(body).x, c.expected) << c.target;
    }
}

TEST(Moveable, BumpAgainstATouchingBlockRecordsNothingAndBouncesTheBlock) {
    TestLevel level;
    PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
    CountingBlock& block = level.AddBlock<CountingBlock>({1, 0, 0});
    level.Begin();
    level.Move(player, Vector3::right());
    // With no gap to cross there is no move to undo, so no turn is stored and the block counts no
    // collision. It only recoils, and can't be landed on meanwhile.
    EXPECT_TRUE(ActionManager::PlayerEvents.empty());
    EXPECT_FALSE(TestLevel::MoverOf(player).IsCurrentlyMoving());
    EXPECT_TRUE(block.IsPlayingRecoilAnimation());
    EXPECT_FALSE(block.IsLandable());
    EXPECT_EQ(block.collisions(), 0);
    // The player bounces with the block and is back in place afterwards.
    level.Step(5);
    EXPECT_GT(PositionOf(player).x, 0.01f);
    level.Settle();
    EXPECT_EQ(PositionOf(player), Vector3(0, 0, 0));
    EXPECT_EQ(PositionOf(block), Vector3(1, 0, 0));
    EXPECT_TRUE(block.IsLandable());
}

TEST(Moveable, ABlockMovedIntoThePathDivertsTheBodyUnlessWithinOneUnitOfTheEnd) {
    struct Case {
        float obstacleX;
        // The obstacle appears once the distance left to 9 is no more than this. With 8 the body
        // is at about 1 and diverts to the obstacle at 6, stopping at 5. With 0.95 it is past
        // 8.05, within the last unit, and carries on to 9 despite the obstacle at 8.5.
        float placeWhenRemainingBelow;
        float expectedEnd;
        bool diverted;
    };
    // The body flies from 0 towards a block at 10, to stop at 9.
    const Case cases[] = {{6.0f, 8.0f, 5.0f, true}, {8.5f, 0.95f, 9.0f, false}};
    for (const Case& c : cases) {
        TestLevel level;
        PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
        CountingBlock& first = level.AddBlock<CountingBlock>({10, 0, 0}, "First");
        level.Begin();
        level.Move(player, Vector3::right());
        while (9.0f - PositionOf(player).x > c.placeWhenRemainingBelow) level.Step();
        CountingBlock& obstacle = level.AddBlock<CountingBlock>({c.obstacleX, 0, 0}, "Obstacle");
        level.Settle();
        EXPECT_EQ(PositionOf(player).x, c.expectedEnd) << c.obstacleX;
        EXPECT_EQ(level.LogCount("Abort movement due to new obstacle"), c.diverted ? 1 : 0);
        EXPECT_EQ(first.collisions(), c.diverted ? 0 : 1);
        EXPECT_EQ(obstacle.collisions(), c.diverted ? 1 : 0);
    }
}

TEST(Moveable, ForcedMovementPassesThroughAndStrikesNothing) {
    TestLevel level;
    Moveable& body = TestLevel::MoverOf(level.AddPlayer({0, 0, 0}));
    CountingBlock& block = level.AddBlock<CountingBlock>({3, 0, 0});
    level.Begin();
    body.ForceMovement({6, 0, 0}, 1.0f, nullptr);
    level.Settle();
    EXPECT_EQ(PositionOf(body), Vector3(6, 0, 0));
    EXPECT_EQ(block.collisions(), 0);
}

TEST(Moveable, AbortLeavesTheBodyBetweenGridPoints) {
    TestLevel level;
    PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
    level.AddBlock({8, 0, 0});
    level.Begin();
    std::vector<bool> done;
    // The flag tells an aborted end from a normal one. A single true at the end shows that no
    // normal end followed the abort.
    ScopedConnection c = TestLevel::MoverOf(player).OnMovementDone.Connect([&](bool aborted) { done.push_back(aborted); });
    level.Move(player, Vector3::right());
    level.Step(7);
    TestLevel::MoverOf(player).AbortMovement();
    // Seven frames at 10 units a second make about 1.17, so a body rounded to a whole number on
    // abort would fail the check below.
    const float x = PositionOf(player).x;
    level.Settle();
    EXPECT_EQ(PositionOf(player).x, x);
    EXPECT_NE(x, Mathf::Round(x));
    EXPECT_EQ(done, std::vector<bool>{true});
}

TEST(Moveable, LockedOrMovingBodiesRefuseMoves) {
    TestLevel level;
    PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
    level.AddBlock({5, 0, 0});
    level.AddBlock({0, 5, 0});
    level.Begin();
    TestLevel::MoverOf(player).ToggleMovementLock(true, "focusLock");
    level.Move(player, Vector3::right());
    EXPECT_FALSE(TestLevel::MoverOf(player).IsCurrentlyMoving());
    TestLevel::MoverOf(player).ToggleMovementLock(false, "focusLock");
    level.Move(player, Vector3::right());
    EXPECT_TRUE(TestLevel::MoverOf(player).IsCurrentlyMoving());
    level.Step(2);
    // A block at (0, 5, 0) offers a landing upwards, so it is the flight in progress that refuses
    // this move. Neither this attempt nor the locked one stores a turn, which leaves one.
    level.Move(player, Vector3::up());
    level.Settle();
    EXPECT_EQ(PositionOf(player), Vector3(4, 0, 0));
    EXPECT_EQ(ActionManager::PlayerEvents.size(), 1u);
}

// The 2D view with the camera looking along +z: depth does not count.
struct FlatCase {
    const char* name;
    Vector3 blockPosition;
    bool moves;
    Vector3 expected;
};

class FlatView : public ::testing::TestWithParam<FlatCase> {};

TEST_P(FlatView, TakesTheDepthOfTheBlockLandedAgainstAndJudgesArrivalOnScreen) {
    const FlatCase& c = GetParam();
    TestLevel level(0.0f, 0.0f);
    // Set before Begin(), so that it is in place when the camera data wakes.
    level.cameraData->_startWith2D = true;
    PlayerMovementManager& player = level.AddPlayer({0, 0, 5});
    CountingBlock& block = level.AddBlock<CountingBlock>(c.blockPosition, "Target");
    level.Begin();
    ASSERT_TRUE(Perspective::Is2D());

    level.Move(player, Vector3::right());
    EXPECT_EQ(TestLevel::MoverOf(player).IsCurrentlyMoving(), c.moves);
    EXPECT_EQ(ActionManager::PlayerEvents.size(), c.moves ? 1u : 0u);
    EXPECT_EQ(block.IsPlayingRecoilAnimation(), !c.moves);
    level.Settle();
    EXPECT_EQ(PositionOf(player), c.expected);
    if (c.moves) {
        ASSERT_EQ(block.collisions(), 1);
        EXPECT_EQ(block.directions[0], Vector3::right());
    }
}

// The player starts at depth 5. Against the block at x 3 it stops at x 2 and takes that block's
// depth of -2. The block at x 1 is seven units away in depth but adjacent on screen, so the player
// only bumps it and keeps its own depth.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlatView,
    ::testing::Values(FlatCase{"JumpsIntoTheBlocksPlane", {3, 0, -2}, true, {2, 0, -2}},
                      FlatCase{"NeighbourOnScreenIsAlreadyThere", {1, 0, -2}, false, {0, 0, 5}}),
    [](const ::testing::TestParamInfo<FlatCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace jorvel::test
