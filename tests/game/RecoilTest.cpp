/*
 * Checks that a recoil displaces the bodies it holds, makes them unlandable while it plays and
 * returns them to their rest positions. Each test builds its own TestLevel, places objects before
 * Begin, and steps a few frames so that mid-bounce state can be read before Settle shows the final
 * positions. Most tests go through PlayRecoiled, which ignores a call while a recoil plays or a
 * body slides; the restart test calls StartRecoil on the component directly, because that call
 * replaces a running recoil.
 */
#include <gtest/gtest.h>

#include "tests/game/CountingBlock.h"
#include "tests/game/TestLevel.h"

namespace jorvel::test {
namespace {

Vector3 PositionOf(const Component& c) { return c.transform().position(); }

TEST(Recoil, WithoutRecoilSelfOnlyTheOthersBounceButTheBlockIsLocked) {
    TestLevel level;
    BlockBase& block = level.AddBlock({0, 0, 0}, "Block");
    BlockBase& other = level.AddBlock({-1, 0, 0}, "Other");
    level.Begin();
    block.GetComponent<RecoilMovement>()->_recoilSelf = false;
    block.PlayRecoiled(Vector3::right(), &other.gameObject());
    level.Step(4);
    // The block is locked although it never leaves its place, so being landable cannot be derived
    // from position alone.
    EXPECT_EQ(PositionOf(block), Vector3(0, 0, 0));
    EXPECT_GT(PositionOf(other).x, -1.0f);
    EXPECT_FALSE(block.IsLandable());
    EXPECT_FALSE(other.IsLandable());
    // A second bump while it plays is ignored.
    block.PlayRecoiled(Vector3::up(), nullptr);
    // The position could not reveal a replaced recoil here, since the block itself stays still;
    // the stored direction can, as it would have become up.
    EXPECT_EQ(block.GetComponent<RecoilMovement>()->_recoilDirection, Vector3::right());
    level.Settle();
    EXPECT_EQ(PositionOf(other), Vector3(-1, 0, 0));
    EXPECT_TRUE(block.IsLandable());
    EXPECT_TRUE(other.IsLandable());
}

// A recoil takes each body's position for its rest: one still sliding would be put back mid-path.
TEST(Recoil, NoneStartsWhileItsBlockOrTheOtherBodyIsSliding) {
    for (bool blockSlides : {true, false}) {
        SCOPED_TRACE(blockSlides ? "the block slides" : "the other body slides");
        TestLevel level;
        PlayerMovementManager& player = level.AddPlayer({-1, 0, 0});
        BlockBase& block = level.AddBlock({0, 0, 0}, "Block");
        Moveable& blockMover = block.gameObject().AddComponent<Moveable>();
        blockMover._speed = TestLevel::kSpeed;
        block.GetComponent<RecoilMovement>()->_recoilSelf = true;
        level.Begin();
        Moveable& sliding = blockSlides ? blockMover : TestLevel::MoverOf(player);
        // The slide runs along z while the recoil would push along x, so a rest position captured
        // after one step would show as an end point short of z = 3.
        const Vector3 slideTo = PositionOf(sliding) + Vector3(0, 0, 3);
        sliding.ForceMovement(slideTo, 1.0f, nullptr);
        level.Step();
        block.PlayRecoiled(Vector3::right(), &player.gameObject());
        EXPECT_FALSE(block.IsPlayingRecoilAnimation());
        level.Settle();
        EXPECT_EQ(PositionOf(sliding), slideTo);
    }
}

TEST(Recoil, ARestartedRecoilReleasesWhatItHeldBefore) {
    TestLevel level;
    BlockBase& block = level.AddBlock({0, 0, 0}, "Block");
    BlockBase& first = level.AddBlock({-1, 0, 0}, "First");
    BlockBase& second = level.AddBlock({0, 1, 0}, "Second");
    level.Begin();
    RecoilMovement& recoil = *block.GetComponent<RecoilMovement>();
    recoil.StartRecoil(Vector3::right(), {&first.gameObject()});
    level.Step(4);
    recoil.StartRecoil(Vector3::down(), {&second.gameObject()});
    // Read before any further step: the restart itself must put the first body back, because the
    // new recoil no longer holds it and nothing later would.
    EXPECT_EQ(PositionOf(first), Vector3(-1, 0, 0));
    EXPECT_TRUE(first.IsLandable());
    level.Settle();
    EXPECT_EQ(PositionOf(block), Vector3(0, 0, 0));
    EXPECT_EQ(PositionOf(second), Vector3(0, 1, 0));
    EXPECT_TRUE(second.IsLandable());
    // Ending a finished recoil again must not pull anything back to old rest positions.
    first.transform().SetPosition({-3, 0, 0});
    second.transform().SetPosition({0, 4, 0});
    recoil.EndRecoil();
    // Covers the second way to end a recoil, from the side of the block that was held.
    second.StopRecoilAnimationFromOtherBlock();
    EXPECT_EQ(PositionOf(first), Vector3(-3, 0, 0));
    EXPECT_EQ(PositionOf(second), Vector3(0, 4, 0));
}

TEST(Recoil, ABlockBouncingInAnotherRecoilOffersNoLandingUntilItEnds) {
    TestLevel level;
    PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
    CountingBlock& bounced = level.AddBlock<CountingBlock>({4, 0, 0}, "Bounced");
    BlockBase& other = level.AddBlock({4, 0, -1}, "Other");
    level.Begin();
    // Another block's recoil displaces and locks the target.
    other.PlayRecoiled(Vector3::forward(), &bounced.gameObject());
    level.Step(4);
    // Guards the next check: without a bounce in progress, an empty landing list would say nothing
    // about the lock.
    ASSERT_NE(PositionOf(bounced), Vector3(4, 0, 0));
    player.ChangeDirection(Vector3::right());
    // Locked: the search still sees it, but offers no landing.
    EXPECT_TRUE(player.CurrentPotentialLandable()->GetAllLandableBlocksFound().empty());
    level.Settle();
    level.Move(player, Vector3::right());
    level.Settle();
    // With the lock gone the player slides from 0 to 3, one cell short of the block at 4, and that
    // landing is the single collision counted.
    EXPECT_EQ(PositionOf(player), Vector3(3, 0, 0));
    EXPECT_EQ(PositionOf(bounced), Vector3(4, 0, 0));
    EXPECT_EQ(bounced.collisions(), 1);
}

}  // namespace
}  // namespace jorvel::test
