/*
 * Plays turns against a breakable block and checks its health, its health models, its collider and
 * its destroyed state, both as strikes land and as undo takes them back. Three tests share a small
 * level in which a player has room to strike, slide away and strike again; the last builds its own
 * with two players. A level is filled first, then begun, and after that each turn is a move
 * followed by stepping or settling. The history of turns is shared through ActionManager, and an
 * undo takes back the newest one.
 */
#include <gtest/gtest.h>

#include "game/blocks/BreakableBlock.h"
#include "game/blocks/MoveableBlock.h"
#include "game/core/PlayerEvent.h"
#include "tests/game/CountingBlock.h"
#include "tests/game/TestLevel.h"

namespace jorvel::test {
namespace {

// The player shuttles between a wall at x = -4 and a breakable block at x = 3; every right move
// strikes the breakable.
struct Shuttle {
    explicit Shuttle(int startHealth, Vector3 breakableSize = Vector3::one()) {
        breakable._startHealth = startHealth;
        breakable._size = breakableSize;
        // Model i stands for health i + 1, and the one matching the present health is shown: with
        // two models, health 2 shows {false, true}, health 1 shows {true, false} and health 0
        // shows neither.
        for (int i = 0; i < startHealth; ++i) {
            GameObject& model = GameObject::Create("Health" + std::to_string(i + 1));
            model.transform().SetParent(&breakable.transform(), false);
            breakable._healthObjects.emplace_back(model);
        }
        // Health, size and models are set before the level begins, so that the block starts from
        // them.
        level.Begin();
    }
    void HitRight() {
        level.Move(player, Vector3::right());
        level.Settle();
        level.Move(player, Vector3::left());
        level.Settle();
    }
    std::vector<bool> ModelsShown() const {
        std::vector<bool> shown;
        for (const auto& model : breakable._healthObjects) shown.push_back(model->activeSelf());
        return shown;
    }
    bool Destroyed() const { return breakable.GetComponent<BlockDestroyer>()->IsDestroyed(); }
    bool ColliderOn() const { return breakable.GetComponent<BoxCollider>()->enabled(); }

    // The order of these members matters: the initializers below call the level, so it has to be
    // constructed first. They have all run before the constructor's body configures the breakable.
    TestLevel level;
    PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
    BreakableBlock& breakable = level.AddBlock<BreakableBlock>({3, 0, 0}, "Breakable");
    CountingBlock& wall = level.AddBlock<CountingBlock>({-4, 0, 0}, "Wall");
};

TEST(BreakableBlock, HealthRunsDownToDestructionAndUndoWalksItBack) {
    Shuttle s(2);
    EXPECT_EQ(s.breakable._health, 2);
    EXPECT_EQ(s.ModelsShown(), (std::vector<bool>{false, true}));

    // Stepping stops as soon as the player does, because the recoil checked below is still playing
    // then; a full settle would let it end.
    s.level.Move(s.player, Vector3::right());
    while (TestLevel::MoverOf(s.player).IsCurrentlyMoving()) s.level.Step();
    EXPECT_EQ(s.breakable._health, 1);
    EXPECT_TRUE(s.breakable.IsPlayingRecoilAnimation());  // the normal reaction
    EXPECT_EQ(s.ModelsShown(), (std::vector<bool>{true, false}));
    s.level.Settle();
    // The slide back to x = -3, against the wall, gives the player a run-up for the second strike.
    s.level.Move(s.player, Vector3::left());
    s.level.Settle();

    s.level.Move(s.player, Vector3::right());
    while (TestLevel::MoverOf(s.player).IsCurrentlyMoving()) s.level.Step();
    EXPECT_EQ(s.breakable._health, 0);
    EXPECT_TRUE(s.Destroyed());
    EXPECT_FALSE(s.ColliderOn());
    EXPECT_FALSE(s.breakable.IsPlayingRecoilAnimation());  // the breaking hit has no bounce
    EXPECT_EQ(s.ModelsShown(), (std::vector<bool>{false, false}));
    s.level.Settle();
    s.level.Move(s.player, Vector3::right());
    s.level.Settle();
    EXPECT_EQ(s.player.transform().position(), Vector3(2, 0, 0)) << "nothing stops the player where the block was";
    // The three turns are the two strikes and the slide back between them; the refused move adds
    // none.
    ASSERT_EQ(ActionManager::PlayerEvents.size(), 3u) << "with nothing beyond, that direction cannot be moved in";

    struct Step {
        int health;
        bool destroyed;
    };
    // The newest turn goes first: undoing the second strike gives health 1 and an intact block,
    // undoing the slide left changes nothing on the block, and undoing the first strike gives
    // health 2.
    const Step afterUndo[] = {{1, false}, {1, false}, {2, false}};
    for (const Step& expected : afterUndo) {
        s.level.Undo();
        s.level.Settle();
        EXPECT_EQ(s.breakable._health, expected.health);
        EXPECT_EQ(s.Destroyed(), expected.destroyed);
        EXPECT_EQ(s.ColliderOn(), !expected.destroyed);
    }
    EXPECT_EQ(s.ModelsShown(), (std::vector<bool>{false, true}));
    EXPECT_EQ(s.player.transform().position(), Vector3(0, 0, 0));
}

// The first strike is also the last here, so a single undo has to bring back both the health and
// the block.
TEST(BreakableBlock, OneHitBreaksABlockOfHealthOne) {
    Shuttle s(1);
    s.level.Move(s.player, Vector3::right());
    s.level.Settle();
    EXPECT_TRUE(s.Destroyed());
    s.level.Undo();
    s.level.Settle();
    EXPECT_FALSE(s.Destroyed());
    EXPECT_EQ(s.breakable._health, 1);
}

TEST(BreakableBlock, StruckTwiceInOneTurnItIsRestoredWholeByOneUndo) {
    // A block three units tall is struck by the player and by the block stuck on top of it.
    Shuttle s(2, {1, 3, 1});
    BlockBase& attached = s.level.AddBlock({0, 1, 0}, "Attached");
    // The attached block joins after the level has begun, so a frame runs before the player takes
    // it along.
    s.level.Step();
    s.player.AttachToStickyBlock(attached);
    s.level.Move(s.player, Vector3::right());
    s.level.Settle();
    EXPECT_EQ(s.breakable._health, 0);
    EXPECT_TRUE(s.Destroyed());
    // One entry is the move and the other the breakable's reaction. Two strikes in a turn share
    // that entry, which is why one undo goes from health 0 straight to 2.
    ASSERT_EQ(ActionManager::PlayerEvents.back()->ActionEvents.size(), 2u);
    s.level.Undo();
    s.level.Settle();
    EXPECT_EQ(s.breakable._health, 2);
    EXPECT_FALSE(s.Destroyed());
    EXPECT_TRUE(s.ColliderOn());
    EXPECT_EQ(s.ModelsShown(), (std::vector<bool>{false, true}));
}

// Two turns whose hits land out of order: the block pushed in the first turn is still flying when
// another player's move of the second turn strikes the breakable, and lands on it afterwards.
TEST(BreakableBlock, HitsOfInterleavedTurnsAreUndoneBackToTheStartingHealth) {
    TestLevel level;
    PlayerMovementManager& pusher = level.AddPlayer({0, 0, 0}, "Pusher");
    MoveableBlock& pushed = level.AddBlock<MoveableBlock>({2, 0, 0}, "Pushed");
    BreakableBlock& breakable = level.AddBlock<BreakableBlock>({30, 0, 0}, "Breakable");
    PlayerMovementManager& striker = level.AddPlayer({30, 0, -3}, "Striker");
    level.Begin();

    level.Move(pusher, Vector3::right());
    while (TestLevel::MoverOf(pusher).IsCurrentlyMoving()) level.Step();
    level.Move(striker, Vector3::forward());
    while (TestLevel::MoverOf(striker).IsCurrentlyMoving()) level.Step();
    // Had the pushed block landed already, the hits would have come in the order of their turns
    // and the case would not be tested.
    ASSERT_TRUE(TestLevel::MoverOf(pushed).IsCurrentlyMoving()) << "the pushed block must land last";
    EXPECT_EQ(breakable._health, 1);
    level.Settle();
    ASSERT_EQ(breakable._health, 0);
    ASSERT_EQ(ActionManager::PlayerEvents.size(), 2u);

    // The first undo takes back the striker's turn, whose hit took the health from 2 to 1. Putting
    // back the value from before that hit would give 2 while the pushed block's hit still stands,
    // so 1 is expected; the second undo then gives 2.
    const int healthAfterUndo[] = {1, 2};
    for (int expected : healthAfterUndo) {
        level.Undo();
        level.Settle();
        EXPECT_EQ(breakable._health, expected);
        EXPECT_FALSE(breakable.GetComponent<BlockDestroyer>()->IsDestroyed());
    }
    EXPECT_EQ(pushed.transform().position(), Vector3(2, 0, 0));
}

}  // namespace
}  // namespace jorvel::test
