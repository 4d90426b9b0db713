/*
 * Tests glitch blocks and the consumer that does their swallowing: blocks that touch a glitch
 * jitter, vanish and return on undo, while a player that touches one is thrown back a turn. Most
 * tests drive this through real moves; two call the consumer directly to check overlapping and
 * incomplete consumptions. Undo works on the global ActionManager list of turns, whose size and
 * newest entry decide what may be taken back. The order is the same throughout: place blocks, call
 * Begin, move, settle, then advance through the glitch.
 */
#include <gtest/gtest.h>

#include "game/core/PlayerEvent.h"
#include "tests/game/glitch/GlitchLevel.h"

namespace jorvel::test {
namespace {

Vector3 PositionOf(const Component& c) { return c.transform().position(); }

// Used where the glitch jitters a model around a point, so that an exact position cannot be
// expected.
bool Near(Vector3 a, Vector3 b, float within) { return Vector3::Distance(a, b) <= within; }

TEST(GlitchBlock, APushedBlockIsDrawnIntoTheGlitchVanishesAndComesBackOnUndo) {
    GlitchLevel level;
    PlayerParts p = level.AddGlitchPlayer({0, 0, 0});
    MoveableBlock& pushed = level.AddSwallowable<MoveableBlock>({3, 0, 0}, "Pushed");
    GlitchBlock& glitch = level.AddGlitch({6, 0, 0});
    level.Begin();

    level.Move(*p.movement, Vector3::right());
    level.Settle();
    // The glitch fills the cell at 6, so the pushed block comes to rest in the one before it and
    // is swallowed from there.
    EXPECT_EQ(PositionOf(pushed), Vector3(5, 0, 0));
    // Out of every landing search at once, while its model still jitters around the glitch.
    EXPECT_FALSE(pushed.BoxCollider()->enabled());
    EXPECT_TRUE(pushed.ActiveModel()->activeSelf());
    EXPECT_TRUE(glitch._glitchConsumer->IsConsuming());
    // While it is busy with one block, the glitch cannot be landed on; this is lifted again once
    // the consumption ends.
    EXPECT_FALSE(glitch.IsLandable());
    level.Advance(0.25);
    EXPECT_TRUE(Near(pushed.ActiveModel()->transform().position(), PositionOf(glitch), 0.35f))
        << "jumps around the consumer, not around where it was";

    // After the glitch the block is hidden through its destroyer, and its model is returned to its
    // local origin, so a later undo needs only to show it.
    level.Advance(GlitchLevel::kGlitchSeconds);
    EXPECT_TRUE(GlitchLevel::Hidden(pushed));
    EXPECT_FALSE(glitch._glitchConsumer->IsConsuming());
    EXPECT_TRUE(glitch.IsLandable());
    EXPECT_EQ(pushed.ActiveModel()->transform().localPosition(), Vector3::zero()) << "put back in place, hidden";

    level.Undo();
    level.Settle();
    EXPECT_EQ(p.position(), Vector3(0, 0, 0));
    EXPECT_EQ(PositionOf(pushed), Vector3(3, 0, 0));
    EXPECT_FALSE(pushed.GetComponent<BlockDestroyer>()->IsDestroyed());
    EXPECT_TRUE(pushed.ActiveModel()->activeSelf());
    EXPECT_TRUE(pushed.BoxCollider()->enabled());
}

TEST(GlitchBlock, AStickyBlockCarriedIntoTheGlitchComesLooseVanishesAndUndoSticksItBack) {
    GlitchLevel level;
    PlayerParts p = level.AddGlitchPlayer({0, 0, 0});
    StickyBlock& sticky = level.AddSwallowable<StickyBlock>({0, 0, 1}, "Sticky");
    level.AddGlitch({0, 0, 5});
    level.Begin();
    // The test is about a carried block, so it stops here if the block did not attach to its
    // neighbour at the start.
    ASSERT_EQ(sticky.PlayerAttachedTo(), p.player);

    level.Move(*p.movement, Vector3::forward());
    level.Settle();
    // The sticky block travels one cell ahead and meets the glitch at 5 from cell 4, which leaves
    // the player at 3.
    EXPECT_EQ(p.position(), Vector3(0, 0, 3));
    EXPECT_FALSE(sticky.IsAttachedToPlayer());
    level.Advance(GlitchLevel::kGlitchSeconds + 0.2);
    EXPECT_TRUE(GlitchLevel::Hidden(sticky));

    level.Undo();
    level.Settle();
    EXPECT_EQ(p.position(), Vector3(0, 0, 0));
    EXPECT_EQ(sticky.PlayerAttachedTo(), p.player);
    EXPECT_EQ(PositionOf(sticky), Vector3(0, 0, 1));
    EXPECT_FALSE(sticky.GetComponent<BlockDestroyer>()->IsDestroyed());
    EXPECT_TRUE(sticky.ActiveModel()->activeSelf());
}

TEST(GlitchBlock, UndoDuringTheGlitchGivesTheBlockBackAtOnceAndForGood) {
    GlitchLevel level;
    PlayerParts p = level.AddGlitchPlayer({0, 0, 0});
    MoveableBlock& pushed = level.AddSwallowable<MoveableBlock>({3, 0, 0}, "Pushed");
    GlitchBlock& glitch = level.AddGlitch({6, 0, 0});
    level.Begin();
    level.Move(*p.movement, Vector3::right());
    level.Settle();
    level.Advance(0.3);
    // Makes sure the undo really lands in the middle of the glitch, 0.3 seconds into its one
    // second.
    ASSERT_TRUE(glitch._glitchConsumer->IsGlitching());

    // No Settle follows, because the collider and the model must be restored by the undo call
    // itself and not some frames later.
    level.Undo();
    EXPECT_FALSE(glitch._glitchConsumer->IsGlitching());
    EXPECT_TRUE(pushed.BoxCollider()->enabled());
    EXPECT_EQ(pushed.ActiveModel()->transform().localPosition(), Vector3::zero());
    // Waits past the time at which the cancelled glitch would have ended, to catch a leftover step
    // that hides the block after all.
    level.Advance(2.0);
    EXPECT_FALSE(pushed.GetComponent<BlockDestroyer>()->IsDestroyed()) << "the stopped consumption hides nothing later";
    EXPECT_TRUE(pushed.ActiveModel()->activeSelf());
}

TEST(GlitchConsumer, ASecondConsumptionFinishesThePendingOneAtOnce) {
    GlitchLevel level;
    GlitchBlock& glitch = level.AddGlitch({0, 0, 0});
    MoveableBlock& first = level.AddSwallowable<MoveableBlock>({1, 0, 0}, "First");
    MoveableBlock& second = level.AddSwallowable<MoveableBlock>({-1, 0, 0}, "Second");
    level.Begin();
    GlitchConsumer& consumer = *glitch._glitchConsumer;
    // Both consumptions record into this one turn, so its final count shows that neither entry was
    // lost or written twice.
    auto turn = std::make_shared<PlayerEvent>();

    consumer.Consume({}, {&first}, turn);
    level.Advance(0.2);
    EXPECT_FALSE(GlitchLevel::Hidden(first));
    // The first block is checked right after this call, with no frame in between: starting a new
    // consumption must complete the pending one instead of dropping it.
    consumer.Consume({}, {&second}, turn);
    EXPECT_TRUE(GlitchLevel::Hidden(first));
    EXPECT_FALSE(GlitchLevel::Hidden(second));
    level.Advance(GlitchLevel::kGlitchSeconds + 0.2);
    EXPECT_TRUE(GlitchLevel::Hidden(second));
    EXPECT_EQ(turn->ActionEvents.size(), 2u);
}

TEST(GlitchConsumer, ABlockWithoutADestroyerIsSkippedAndNamedWhileTheOthersAreSwallowed) {
    GlitchLevel level;
    GlitchBlock& glitch = level.AddGlitch({0, 0, 0});
    // Built with plain AddBlock and so without a destroyer. It comes first in the list, which
    // shows that skipping it does not end the loop over the rest.
    BlockBase& bare = level.AddBlock({1, 0, 0}, "Bare");
    MoveableBlock& swallowable = level.AddSwallowable<MoveableBlock>({-1, 0, 0}, "Swallowable");
    level.Begin();

    glitch._glitchConsumer->Consume({}, {&bare, &swallowable}, std::make_shared<PlayerEvent>());
    level.Advance(GlitchLevel::kGlitchSeconds + 0.2);
    EXPECT_EQ(level.LogCount("Cannot consume Bare: it has no BlockDestroyer"), 1);
    EXPECT_TRUE(bare.BoxCollider()->enabled());
    EXPECT_TRUE(GlitchLevel::Hidden(swallowable));
}

// The player is thrown back by undoing the turn that carried it in: nothing else may be undone in
// its place, and nothing may slip in before it.
struct ThrowBack {
    // The level has to be declared before the players and the glitch, since their initialisers
    // call it and members are built in order of declaration.
    GlitchLevel level;
    PlayerParts p = level.AddGlitchPlayer({0, 0, 0});
    PlayerParts other = level.AddGlitchPlayer({-3, 0, -3}, "Other");
    GlitchBlock& glitch = level.AddGlitch({3, 0, 5});
    // Leaves two turns behind. The wall at 4 stops the first move at (3, 0, 0); the glitch at z =
    // 5 stops the second at (3, 0, 4) and strikes the player. The walls must be in place before
    // Begin.
    ThrowBack() {
        level.AddBlock({4, 0, 0}, "Wall");
        level.AddBlock({-3, 0, 3}, "OtherWall");
        level.Begin();
        level.Move(*p.movement, Vector3::right());
        level.Settle();
        level.Move(*p.movement, Vector3::forward());
        level.Settle();
    }
};

TEST(GlitchBlock, ThePlayerTouchingItIsThrownBackOneTurnWhileUndoAndSwitchingWait) {
    ThrowBack t;
    ASSERT_EQ(t.p.position(), Vector3(3, 0, 4));
    ASSERT_EQ(ActionManager::PlayerEvents.size(), 2u);
    EXPECT_TRUE(t.glitch._glitchConsumer->IsGlitching());
    EXPECT_TRUE(t.level.volume->colorAdjustments.active);
    EXPECT_FLOAT_EQ(t.level.volume->colorAdjustments.hueShift, t.glitch._glitchColorGrade.hueShift);

    // Undo, a switch of player and a move are all tried while the glitch holds the player. Each
    // must be ignored, so focus, turn count and movement stay as they were.
    t.level.Advance(0.2);
    t.level.Undo();
    t.level.switchManager->FocusNextPlayer();
    t.level.Move(*t.p.movement, Vector3::back());
    EXPECT_EQ(t.level.switchManager->CurrentFocusedPlayer(), t.p.player);
    EXPECT_EQ(ActionManager::PlayerEvents.size(), 2u) << "no undo of its own while the glitch holds the player";
    EXPECT_FALSE(t.p.mover().IsCurrentlyMoving());

    // About 0.55 seconds after the strike the throw-back has taken place. It removes the second
    // turn only, which puts the player back at (3, 0, 0).
    t.level.Advance(0.35);
    t.level.Settle();
    EXPECT_EQ(t.p.position(), Vector3(3, 0, 0));
    EXPECT_EQ(ActionManager::PlayerEvents.size(), 1u) << "the first move stays";
    EXPECT_FALSE(t.p.mover().MovementLocked());
    EXPECT_FALSE(t.level.volume->colorAdjustments.active) << "the grade it found is back";
    EXPECT_FLOAT_EQ(t.level.volume->colorAdjustments.hueShift, 0.0f);

    // An ordinary undo works again afterwards and takes back the remaining first move.
    t.level.Undo();
    t.level.Settle();
    EXPECT_EQ(t.p.position(), Vector3(0, 0, 0));
}

TEST(GlitchBlock, TheThrowBackUndoesNothingOnceItsTurnIsNoLongerTheNewest) {
    // Each case starts from two turns. Adding one makes three, and removing the struck one leaves
    // one; these counts must survive, since any undo by the throw-back would lower them. The
    // lambdas capture nothing, so they convert to plain function pointers.
    const struct {
        const char* what;
        void (*interfere)();
        std::size_t turnsLeft;
    } cases[] = {
        {"a newer turn on top", [] { ActionManager::AddPlayerEvent(std::make_shared<PlayerEvent>()); }, 3u},
        {"the struck turn already gone", [] { ActionManager::PlayerEvents.pop_back(); }, 1u},
    };
    for (const auto& c : cases) {
        ThrowBack t;
        c.interfere();
        t.level.Advance(0.6);
        t.level.Settle();
        EXPECT_EQ(ActionManager::PlayerEvents.size(), c.turnsLeft) << c.what;
        EXPECT_NE(t.p.position(), Vector3(3, 0, 0)) << c.what << ": the first move is not taken back";
        // The lock has to be released even when there was nothing to undo, or the player would
        // stay stuck.
        EXPECT_FALSE(t.p.mover().MovementLocked()) << c.what;
    }
}

}  // namespace
}  // namespace jorvel::test
