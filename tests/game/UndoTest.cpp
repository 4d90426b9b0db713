/*
 * Checks that a move is recorded in the static history ActionManager::PlayerEvents and that undo
 * takes it back. A move that really travels adds one event, whose entries carry the data needed
 * for the way back; a bump, or a press during a slide, adds none. Undo ends running bounces,
 * replays the newest event's entries from last to first and lets the player slide home, so the
 * direction is right at once but the position only after Settle. The history outlives any single
 * level object, which is why a new engine has to start with an empty one.
 */
#include <gtest/gtest.h>

#include "game/camera/Perspective.h"
#include "game/core/MoveActionData.h"
#include "game/core/PlayerEvent.h"
#include "tests/game/CountingBlock.h"
#include "tests/game/TestLevel.h"

namespace jorvel::test {
namespace {

Vector3 PositionOf(const Component& c) { return c.transform().position(); }

// The player starts at the origin with walls at x = +-5 and z = +5.
struct Arena {
    // The level must stay the first member: the initializers below call it in declaration order,
    // and Begin in the constructor body runs once everything has been added.
    TestLevel level;
    PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
    CountingBlock& right = level.AddBlock<CountingBlock>({5, 0, 0}, "Right");
    CountingBlock& left = level.AddBlock<CountingBlock>({-5, 0, 0}, "Left");
    // Stands at x = 4 because a move right ends there, one cell before the wall at 5; a following
    // move forward then stops at (4, 0, 4).
    CountingBlock& forward = level.AddBlock<CountingBlock>({4, 0, 5}, "Forward");
    Arena() { level.Begin(); }
};

TEST(Undo, AMoveRecordsOneMoveEntryFirstAndUndoRestoresPositionAndDirection) {
    Arena a;
    a.level.Move(a.player, Vector3::right());
    ASSERT_EQ(ActionManager::PlayerEvents.size(), 1u);
    // This reference and the data pointer below point into the recorded event, so they are read
    // only before Undo takes that event out of the history.
    const auto& entries = ActionManager::PlayerEvents.back()->ActionEvents;
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].IsFromUserInput);
    auto* data = dynamic_cast<MoveActionData*>(entries[0].Data.get());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->LastPosition, Vector3(0, 0, 0));
    EXPECT_EQ(data->LastDirection, Vector3::right());

    a.level.Settle();
    // Turning away first makes the restored direction visible; otherwise it would still be right
    // from the move.
    a.player.ChangeDirection(Vector3::left());
    a.level.Undo();
    EXPECT_EQ(a.player.CurrentChosenDirection(), Vector3::right());
    a.level.Settle();
    EXPECT_EQ(PositionOf(a.player), Vector3(0, 0, 0));
    EXPECT_TRUE(ActionManager::PlayerEvents.empty());
    // Sliding back strikes nothing.
    EXPECT_EQ(a.right.collisions(), 1);
    EXPECT_EQ(a.left.collisions(), 0);
}

TEST(Undo, TurnsComeBackNewestFirstAndASecondUndoRedirectsTheSlideBack) {
    Arena a;
    a.level.Move(a.player, Vector3::right());
    a.level.Settle();
    a.level.Move(a.player, Vector3::forward());
    a.level.Settle();
    ASSERT_EQ(PositionOf(a.player), Vector3(4, 0, 4));
    a.level.Undo();
    a.level.Step(3);
    // The second undo has to arrive during the slide from (4, 0, 4) to (4, 0, 0); had that slide
    // ended, this would be two ordinary undos and no redirection.
    ASSERT_TRUE(TestLevel::MoverOf(a.player).IsCurrentlyMoving());
    a.level.Undo();
    a.level.Settle();
    EXPECT_EQ(PositionOf(a.player), Vector3(0, 0, 0));
    EXPECT_TRUE(ActionManager::PlayerEvents.empty());
}

TEST(Undo, ABumpLeavesTheHistoryAsItWas) {
    Arena a;
    a.level.Move(a.player, Vector3::right());
    a.level.Settle();
    a.level.Move(a.player, Vector3::right());
    // The player at 4 already touches the wall at 5, so the press only bumps. The single event
    // left is the first move, and one undo therefore leads from 4 back to 0.
    EXPECT_EQ(ActionManager::PlayerEvents.size(), 1u);
    EXPECT_TRUE(a.right.IsPlayingRecoilAnimation());
    a.level.Undo();
    a.level.Settle();
    EXPECT_EQ(PositionOf(a.player), Vector3(0, 0, 0));
}

TEST(Undo, BouncesAreBackInPlaceBeforeAnyEntryIsReplayed) {
    Arena a;
    a.level.Move(a.player, Vector3::right());
    while (TestLevel::MoverOf(a.player).IsCurrentlyMoving()) a.level.Step();
    // The loop above ends on arrival; these extra frames carry the struck wall away from its rest
    // position.
    a.level.Step(4);
    ASSERT_TRUE(a.right.IsPlayingRecoilAnimation());
    ASSERT_NE(PositionOf(a.right), Vector3(5, 0, 0));
    std::vector<Vector3> seen;
    // The newest entry is replayed first.
    ActionManager::PlayerEvents.back()->ActionEvents.push_back(
        ActionEvent{false, [&](ActionData&) { seen = {PositionOf(a.right), PositionOf(a.player)}; },
                    std::make_shared<ActionData>()});
    a.level.Undo();
    // The added entry runs before the move's own, so it sees the wall already back at 5 and the
    // player still at 4. If it were never called, the list would stay empty and the comparison
    // would fail.
    EXPECT_EQ(seen, (std::vector<Vector3>{{5, 0, 0}, {4, 0, 0}}));
    EXPECT_FALSE(a.right.IsPlayingRecoilAnimation());
    EXPECT_TRUE(a.right.IsLandable());
}

TEST(Undo, EmptyHistoryIsIgnoredAndAnEngineStartsWithNone) {
    {
        // The inner scope destroys this arena, and its engine with it, before the next one is
        // built.
        Arena a;
        a.level.Move(a.player, Vector3::right());
        a.level.Undo();
        // The first undo has emptied the history, so this one finds nothing and must not disturb
        // the slide back already under way.
        a.level.Undo();
        a.level.Settle();
        EXPECT_EQ(PositionOf(a.player), Vector3(0, 0, 0));
        // Leaves one event behind on purpose: without it the check for an empty history in the
        // next arena would pass trivially.
        a.level.Move(a.player, Vector3::right());
        EXPECT_EQ(ActionManager::PlayerEvents.size(), 1u);
    }
    Arena b;
    EXPECT_TRUE(ActionManager::PlayerEvents.empty());
    EXPECT_EQ(ActionManager::Instance(), b.level.actionManager);
}

TEST(Undo, ASecondManagerRemovesItselfAndTheFirstKeepsTheHistory) {
    Arena a;
    GameObject& second = GameObject::Create("SecondSystems");
    second.AddComponent<ActionManager>();
    // The surplus manager gets a frame to disappear; the lookup below then shows that its whole
    // object is gone, not just the component.
    a.level.Step();
    EXPECT_EQ(ActionManager::Instance(), a.level.actionManager);
    EXPECT_EQ(GameObject::Find("SecondSystems"), nullptr);
    a.level.Move(a.player, Vector3::right());
    EXPECT_EQ(ActionManager::PlayerEvents.size(), 1u);
}

// A move pressed while the body still slides must neither bump nor leave a recoil that puts the
// body back where it was mid-slide once it ends.
TEST(Undo, AMovePressedMidSlideInTheFlatViewLeavesTheSlideBackAlone) {
    TestLevel level;
    PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
    level.AddBlock({0, 0, 5}, "Far");
    // Beside the path back: in the flat view the player looks already against it.
    CountingBlock& beside = level.AddBlock<CountingBlock>({1, 0, 2}, "Beside");
    level.Begin();
    level.Move(player, Vector3::forward());
    level.Settle();
    ASSERT_EQ(PositionOf(player), Vector3(0, 0, 4));
    // Switched only after the outward move, so that move is made in the normal view and just the
    // way back runs in the flat one.
    Perspective::Change(Perspective::Mode::TwoDimensional);
    level.Undo();
    while (PositionOf(player).z > 2.3f) level.Step();
    // The loop stops at the first z of 2.3 or less, close to the block at z = 2 but well before
    // the end of the slide at 0.
    ASSERT_TRUE(TestLevel::MoverOf(player).IsCurrentlyMoving());
    level.Move(player, Vector3::right());
    EXPECT_FALSE(beside.IsPlayingRecoilAnimation());
    level.Settle();
    EXPECT_EQ(PositionOf(player), Vector3(0, 0, 0));
    EXPECT_TRUE(ActionManager::PlayerEvents.empty());
}

TEST(Undo, AMovePressedJustBeforeArrivingNeitherBumpsNorRecoils) {
    TestLevel level;
    PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
    CountingBlock& wall = level.AddBlock<CountingBlock>({5, 0, 0}, "Wall");
    level.Begin();
    level.Move(player, Vector3::right());
    // Within a hair of its end, still moving.
    player.transform().SetPosition({3.995f, 0, 0});
    // At 3.995 the player is only 0.005 from its goal, so a test by position could take it for
    // arrived; the press has to be refused because the body is still moving.
    level.Move(player, Vector3::right());
    EXPECT_FALSE(wall.IsPlayingRecoilAnimation());
    level.Settle();
    // A recoil started here would have taken 3.995 as the rest position and put the player back
    // there instead of at 4.
    EXPECT_EQ(PositionOf(player), Vector3(4, 0, 0));
    EXPECT_EQ(ActionManager::PlayerEvents.size(), 1u);
    level.Undo();
    level.Settle();
    EXPECT_EQ(PositionOf(player), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace jorvel::test
