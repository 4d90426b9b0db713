/*
 * Pushes moveable blocks and checks where they land, what they set off and that undo puts them
 * back. A parameterized test builds a row of blocks from a table and expects the whole chain to be
 * one turn, undone at once. The other tests cover a block with nothing behind it, which flies off
 * and is destroyed later, and an undo while a push is under way. In each, the blocks are added
 * before the level begins, and turns are read from the history shared through ActionManager.
 */
#include <gtest/gtest.h>

#include "game/blocks/BreakableBlock.h"
#include "game/blocks/MoveableBlock.h"
#include "game/core/PlayerEvent.h"
#include "tests/game/CountingBlock.h"
#include "tests/game/TestLevel.h"

namespace jorvel::test {
namespace {

Vector3 PositionOf(const Component& c) { return c.transform().position(); }

enum class Kind { Plain, Moveable, Breakable };

// A block starts at x on the axis, with y and z at zero; the undo check relies on that to rebuild
// its starting place.
struct Placed {
    Kind kind;
    float x;
    Vector3 expectedAfterPush;
};

// The player at the origin pushes right into a row of blocks on the x axis.
struct ChainCase {
    const char* name;
    std::vector<Placed> blocks;
    std::size_t entriesInTurn;  // the move, then each block that reacted
};

class PushChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(PushChain, PushedBlocksLandChainInTheSameTurnAndOneUndoRestoresAll) {
    const ChainCase& c = GetParam();
    TestLevel level;
    PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
    std::vector<BlockBase*> blocks;
    for (const Placed& p : c.blocks) {
        const Vector3 at{p.x, 0, 0};
        switch (p.kind) {
            case Kind::Plain: blocks.push_back(&level.AddBlock<CountingBlock>(at, "Plain")); break;
            case Kind::Moveable: blocks.push_back(&level.AddBlock<MoveableBlock>(at, "Moveable")); break;
            case Kind::Breakable: blocks.push_back(&level.AddBlock<BreakableBlock>(at, "Breakable")); break;
        }
    }
    level.Begin();

    level.Move(player, Vector3::right());
    level.Settle();
    for (std::size_t i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(PositionOf(*blocks[i]), c.blocks[i].expectedAfterPush) << "block " << i;
    // However many blocks the push reaches, their reactions join the player's turn, so one undo is
    // enough.
    ASSERT_EQ(ActionManager::PlayerEvents.size(), 1u);
    EXPECT_EQ(ActionManager::PlayerEvents.back()->ActionEvents.size(), c.entriesInTurn);

    level.Undo();
    level.Settle();
    EXPECT_EQ(PositionOf(player), Vector3(0, 0, 0));
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(PositionOf(*blocks[i]), Vector3(c.blocks[i].x, 0, 0)) << "block " << i;
        // Breakables also have to regain their health. No case sets one, so 2 is the health they
        // start with.
        if (auto* breakable = dynamic_cast<BreakableBlock*>(blocks[i])) {
            EXPECT_EQ(breakable->_health, 2);
        }
    }
}

// The player stops at x = 1 and pushes the block at 2. With a block at 6 it slides to 5; a plain
// block there adds no entry, while a breakable adds the third. With a moveable at 5 the first
// stops at 4 and sends the next from 5 to 7, against the block at 8. A block that already touches
// its neighbour stays at 2, yet its reaction still counts, which makes two entries.
INSTANTIATE_TEST_SUITE_P(
    Cases, PushChain,
    ::testing::Values(
        ChainCase{"LandsAgainstTheNextBlock",
                  {{Kind::Moveable, 2, {5, 0, 0}}, {Kind::Plain, 6, {6, 0, 0}}},
                  2},
        ChainCase{"DamagesTheBreakableItLandsAgainst",
                  {{Kind::Moveable, 2, {5, 0, 0}}, {Kind::Breakable, 6, {6, 0, 0}}},
                  3},
        ChainCase{"PushesTheNextMoveableOn",
                  {{Kind::Moveable, 2, {4, 0, 0}}, {Kind::Moveable, 5, {7, 0, 0}}, {Kind::Plain, 8, {8, 0, 0}}},
                  3},
        ChainCase{"StaysWhenAlreadyTouching",
                  {{Kind::Moveable, 2, {2, 0, 0}}, {Kind::Plain, 3, {3, 0, 0}}},
                  2}),
    [](const ::testing::TestParamInfo<ChainCase>& p) { return std::string(p.param.name); });

struct FlyOff {
    // The members below are initialized before this body runs, so the level begins with the player
    // and the block already in it.
    FlyOff() { level.Begin(); }
    bool Destroyed() const { return pushed.GetComponent<BlockDestroyer>()->IsDestroyed(); }

    TestLevel level;
    PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
    MoveableBlock& pushed = level.AddBlock<MoveableBlock>({3, 0, 0}, "Pushed");
};

TEST(MoveableBlock, WithNothingBehindItFliesOffAndIsDestroyedAfterTwoSeconds) {
    FlyOff f;
    f.level.Move(f.player, Vector3::right());
    while (TestLevel::MoverOf(f.player).IsCurrentlyMoving()) f.level.Step();
    EXPECT_TRUE(TestLevel::MoverOf(f.pushed).IsCurrentlyMoving());
    EXPECT_FALSE(f.pushed.IsLandable());
    // The target lies 100 units beyond the block's start at x = 3, and the player has stopped at x
    // = 2.
    EXPECT_EQ(TestLevel::MoverOf(f.pushed)._targetPosition, Vector3(103, 0, 0));
    // The two waits, 1.9 and then 2.1 seconds in total, close in on the moment of destruction from
    // both sides.
    f.level.Advance(1.9);
    EXPECT_FALSE(f.Destroyed());
    f.level.Advance(0.2);
    EXPECT_TRUE(f.Destroyed());
    EXPECT_FALSE(f.pushed.GetComponent<BoxCollider>()->enabled());
}

TEST(MoveableBlock, AFlyingOffBlockNeitherBouncesNorDragsThePlayer) {
    FlyOff f;
    f.level.Move(f.player, Vector3::right());
    while (TestLevel::MoverOf(f.player).IsCurrentlyMoving()) f.level.Step();
    float lastX = PositionOf(f.pushed).x;
    // The loop outlasts the time a bounce would take. A recoil would show as a frame in which the
    // block's x fails to grow, and a drag as the player leaving x = 2.
    for (double t = 0.0; t < TestLevel::kBounceSeconds + 0.2; t += TestLevel::kFrame) {
        f.level.Step();
        EXPECT_EQ(PositionOf(f.player), Vector3(2, 0, 0)) << "at " << t << " s";
        EXPECT_GT(PositionOf(f.pushed).x, lastX) << "at " << t << " s";
        lastX = PositionOf(f.pushed).x;
    }
}

TEST(MoveableBlock, UndoBringsAFlownOffBlockBackBeforeOrAfterItsDestruction) {
    // One undo comes during the flight and the other after the block has been destroyed.
    const double undoAfter[] = {0.5, 2.5};
    for (double seconds : undoAfter) {
        FlyOff f;
        f.level.Move(f.player, Vector3::right());
        f.level.Advance(seconds);
        f.level.Undo();
        // No frame runs between the undo and these two checks, so the flight has to end and the
        // block return at once; the player may take time to slide back.
        EXPECT_FALSE(TestLevel::MoverOf(f.pushed).IsCurrentlyMoving()) << seconds;
        EXPECT_EQ(PositionOf(f.pushed), Vector3(3, 0, 0)) << seconds;
        // Longer than the two seconds to destruction: a countdown left over from the cancelled
        // flight would destroy the restored block in this time.
        f.level.Advance(3.0);
        f.level.Settle();
        EXPECT_FALSE(f.Destroyed()) << seconds;
        EXPECT_TRUE(f.pushed.GetComponent<BoxCollider>()->enabled()) << seconds;
        EXPECT_EQ(PositionOf(f.pushed), Vector3(3, 0, 0)) << seconds;
        EXPECT_EQ(PositionOf(f.player), Vector3(0, 0, 0)) << seconds;
        // Back in play: it can be pushed off again.
        f.level.Move(f.player, Vector3::right());
        // The wait is kept short because the block is expected to be still in flight afterwards.
        f.level.Settle(0.5);
        EXPECT_TRUE(TestLevel::MoverOf(f.pushed).IsCurrentlyMoving()) << seconds;
    }
}

TEST(MoveableBlock, UndoInTheMiddleOfAPushPutsItBackAndItStrikesNothingLater) {
    TestLevel level;
    PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
    MoveableBlock& pushed = level.AddBlock<MoveableBlock>({2, 0, 0}, "Pushed");
    BreakableBlock& breakable = level.AddBlock<BreakableBlock>({9, 0, 0}, "Breakable");
    level.Begin();
    // Left alone, the block would slide from 2 to 8 and strike the breakable at 9. The loop below
    // stops once it has passed x = 4, a third of the way.
    level.Move(player, Vector3::right());
    while (PositionOf(pushed).x < 4.0f) level.Step();
    level.Undo();
    level.Settle();
    EXPECT_EQ(PositionOf(pushed), Vector3(2, 0, 0));
    // Health 2 after settling shows that the cancelled push did not deliver its strike late.
    EXPECT_EQ(breakable._health, 2);
    EXPECT_TRUE(ActionManager::PlayerEvents.empty());
}

}  // namespace
}  // namespace jorvel::test
