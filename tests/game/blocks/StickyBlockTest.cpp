/*
 * Plays turns on small levels and checks how sticky blocks join a player, ride along with it, come
 * loose and are put back by undo. Blocks are placed before Begin, because those already touching
 * the player at that moment attach without a recorded turn. After that a test drives Move or Undo
 * and lets the level settle before it reads positions, layers and the player's list of stuck
 * blocks. What a turn recorded is read from ActionManager::PlayerEvents, which is shared static
 * state, so it has to be read before a later turn adds to it. LettingGoBlock supplies the
 * detaching side by acting on the collision that the player's arrangement reports.
 */
#include <gtest/gtest.h>

#include "game/blocks/StickyBlock.h"
#include "game/blocks/StickyBlockActionData.h"
#include "game/core/PlayerEvent.h"
#include "tests/game/player/PlayerLevel.h"

namespace jorvel::test {
namespace {

Vector3 PositionOf(const Component& c) { return c.transform().position(); }

// Lets go of a sticky block when the player's arrangement strikes it, as a glitch block does: the
// block named, or else the stuck block that struck.
class LettingGoBlock final : public BlockBase {
public:
    // The turn's own event is handed on to the detach, so the detach is recorded among that turn's
    // entries and one Undo takes it back together with the move. A collider without a StickyBlock,
    // such as the player itself, gives null and nothing happens.
    void OnAttachedCollision(GameObject&, GameObject& attachedCollider, Vector3,
                             const std::shared_ptr<PlayerEvent>& playerEvent) override {
        StickyBlock* sticky = toDetach ? toDetach : attachedCollider.GetComponent<StickyBlock>();
        if (sticky) sticky->DetachFromPlayerAsEvent(playerEvent);
    }
    // Not owned. While it is null, the block that struck is the one let go; a test sets it to
    // loosen a block other than the striking one.
    StickyBlock* toDetach = nullptr;
};

// Returns the entries in the order they were recorded, which lets a test check sequence as well as
// number. The cast gives null for entries of other kinds, such as the move itself, and those are
// skipped. At least one turn must have been played, since back() on an empty list is undefined.
std::vector<StickyBlockActionEventType> StickyEntriesOfLastTurn() {
    std::vector<StickyBlockActionEventType> types;
    for (const ActionEvent& entry : ActionManager::PlayerEvents.back()->ActionEvents)
        if (auto* data = dynamic_cast<StickyBlockActionData*>(entry.Data.get())) types.push_back(data->EventType);
    return types;
}

// Tells whether landing searches can find the block. A block leaves this layer while it is stuck
// to the focused player and is back on it once loose.
bool OnBlockLayer(const StickyBlock& b) { return b.gameObject().layer() == StickyBlock::BlockLayer; }

// The glue between a block and its player, built as the prefab has it: a model and its scaled inner part.
GameObject& AddGlue(StickyBlock& block) {
    // The model starts switched off, so when a test later finds it active, the block must have
    // switched it on. Both pointers are set before Begin, and a block that skips this helper has
    // no glue at all.
    GameObject& fade = GameObject::Create("Glue");
    fade.transform().SetParent(&block.transform(), false);
    fade.SetActive(false);
    GameObject& inner = GameObject::Create("Inner");
    inner.transform().SetParent(&fade.transform(), false);
    block._stickyFadeModel = &fade;
    block._stickyFadeInnerModel = &inner;
    return fade;
}

// The player stops at x = 2 against S1 at x = 3. S2 touches only S1 and S3 touches only S2, so the
// last two can attach only through the chain, yet all three must land in the same turn.
TEST(StickyBlock, AChainOfThreeAttachesInOneTurnAndOneUndoPutsAllBackWhereTheyWere) {
    PlayerLevel level;
    PlayerParts p = level.AddFullPlayer({0, 0, 0});
    StickyBlock* chain[] = {&level.AddBlock<StickyBlock>({3, 0, 0}, "S1"), &level.AddBlock<StickyBlock>({4, 0, 0}, "S2"),
                            &level.AddBlock<StickyBlock>({4, 0, 1}, "S3")};
    // Stands in the player's own lane after the first slide: at x = 2 the wall at z = 5 stops the
    // player at z = 4. S3, held at offset (2, 0, 1), then ends at (4, 0, 5).
    level.AddBlock({2, 0, 5}, "Wall");
    level.Begin();
    for (StickyBlock* s : chain) ASSERT_FALSE(s->IsAttachedToPlayer());

    level.Move(*p.movement, Vector3::right());
    level.Settle();
    EXPECT_EQ(p.position(), Vector3(2, 0, 0));
    for (StickyBlock* s : chain) {
        EXPECT_EQ(s->PlayerAttachedTo(), p.player) << s->name();
        EXPECT_FALSE(OnBlockLayer(*s)) << "stuck to the focused player, out of every landing search";
    }
    EXPECT_EQ(p.movement->BlocksStuckTo().size(), 3u);
    EXPECT_EQ(StickyEntriesOfLastTurn(), std::vector<StickyBlockActionEventType>(3, StickyBlockActionEventType::Attach));

    // The whole arrangement slides: the player stops at the wall, the chain rides along.
    level.Move(*p.movement, Vector3::forward());
    level.Settle();
    EXPECT_EQ(p.position(), Vector3(2, 0, 4));
    EXPECT_EQ(PositionOf(*chain[2]), Vector3(4, 0, 5));

    // Two turns were played, so two undos are needed: the first takes back the slide to the wall,
    // the second the slide that picked up the chain.
    level.Undo();
    level.Settle();
    level.Undo();
    level.Settle();
    EXPECT_EQ(p.position(), Vector3(0, 0, 0));
    const Vector3 start[] = {{3, 0, 0}, {4, 0, 0}, {4, 0, 1}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(chain[i]->IsAttachedToPlayer()) << i;
        EXPECT_TRUE(OnBlockLayer(*chain[i])) << i;
        EXPECT_EQ(PositionOf(*chain[i]), start[i]) << i;
    }
    EXPECT_TRUE(p.movement->BlocksStuckTo().empty());
}

// The loose block is one level above the player and never in its own path. It is met by the block
// on top, which reaches x = 2 beside the loose one at x = 3 and so also decides where the player
// stops.
TEST(StickyBlock, AStuckBlockKeepsItsOffsetOverManyMovesAndPicksUpLooseStickyBlocksItStrikes) {
    PlayerLevel level;
    PlayerParts p = level.AddFullPlayer({0, 0, 0});
    StickyBlock& stuck = level.AddBlock<StickyBlock>({0, 1, 0}, "OnTop");
    StickyBlock& loose = level.AddBlock<StickyBlock>({3, 1, 0}, "Loose");
    level.AddBlock({-4, 0, 0}, "WestWall");
    level.AddBlock({0, 0, 4}, "NorthWall");
    level.AddBlock({0, 0, -4}, "SouthWall");
    level.Begin();
    // Touching the player when the level starts: attached, with nothing to undo.
    ASSERT_EQ(stuck.PlayerAttachedTo(), p.player);
    EXPECT_TRUE(ActionManager::PlayerEvents.empty());

    // The block on top strikes the loose one; the mover reported to it is the player.
    level.Move(*p.movement, Vector3::right());
    level.Settle();
    EXPECT_EQ(p.position(), Vector3(2, 0, 0));
    EXPECT_EQ(loose.PlayerAttachedTo(), p.player);
    // The offset is block minus player at the moment of attaching: (3, 1, 0) - (2, 0, 0) = (1, 1,
    // 0).
    EXPECT_EQ(loose.AttachmentOffset(), Vector3(1, 1, 0));

    for (Vector3 d : {Vector3::left(), Vector3::forward(), Vector3::back(), Vector3::forward()}) {
        level.Move(*p.movement, d);
        level.Settle();
        // Offsets are checked against wherever the player now stands, so the loop does not depend
        // on which cell each slide ends in.
        const Vector3 at = p.position();
        EXPECT_EQ(PositionOf(stuck), at + Vector3(0, 1, 0));
        EXPECT_EQ(PositionOf(loose), at + Vector3(1, 1, 0));
    }
}

// The player carries a row of two along x and slides forward, at a speed that puts the stuck blocks
// more than half a unit behind the player in the last frame of flight.
struct CarriedRow {
    // The level must stay the first member: members are built in the order they are declared, and
    // the others are created through it. Begin is left to the test, so that it can still add the
    // block to be struck.
    PlayerLevel level;
    PlayerParts p = level.AddFullPlayer({0, 0, 0});
    StickyBlock& near = level.AddBlock<StickyBlock>({1, 0, 0}, "Near");
    StickyBlock& far = level.AddBlock<StickyBlock>({2, 0, 0}, "Far");
    CarriedRow() { p.mover()._speed = 45.0f; }
};

// Far runs along x = 2 into the glitch at z = 6, which stops the whole row at z = 5. Near still
// sits beside the player, so it must not be taken for a block that lost its contact, even though
// it lags behind in the last frame.
TEST(StickyBlock, ArrivalReactionsFindStuckBlocksBesideThePlayerSoOnlyTheStruckOneComesLoose) {
    CarriedRow r;
    r.level.AddBlock<LettingGoBlock>({2, 0, 6}, "Glitch");
    r.level.Begin();
    ASSERT_EQ(r.p.movement->BlocksStuckTo().size(), 2u);

    r.level.Move(*r.p.movement, Vector3::forward());
    r.level.Settle();
    EXPECT_EQ(r.p.position(), Vector3(0, 0, 5));
    EXPECT_EQ(r.near.PlayerAttachedTo(), r.p.player) << "it still touches the player";
    EXPECT_FALSE(r.far.IsAttachedToPlayer());
    EXPECT_EQ(PositionOf(r.far), Vector3(2, 0, 5)) << "snapped into the cell it reached";
    EXPECT_TRUE(OnBlockLayer(r.far));
    EXPECT_EQ(StickyEntriesOfLastTurn(), std::vector<StickyBlockActionEventType>{StickyBlockActionEventType::Detach});

    // Undoing the detach sticks Far on again and the move back carries it home, so it has to end
    // at z = 0 and not in the cell where it was snapped.
    r.level.Undo();
    r.level.Settle();
    EXPECT_EQ(r.far.PlayerAttachedTo(), r.p.player);
    EXPECT_EQ(PositionOf(r.far), Vector3(2, 0, 0));
    EXPECT_EQ(PositionOf(r.near), Vector3(1, 0, 0));
}

// Here the glitch is in Near's lane at x = 1. Far touched the player only through Near, so one
// strike has to produce two detach entries, and undo has to restore both offsets.
TEST(StickyBlock, ABlockThatLosesItsChainToThePlayerComesLooseTooAndUndoReattachesBoth) {
    CarriedRow r;
    r.level.AddBlock<LettingGoBlock>({1, 0, 6}, "Glitch");
    r.level.Begin();

    r.level.Move(*r.p.movement, Vector3::forward());
    r.level.Settle();
    EXPECT_FALSE(r.near.IsAttachedToPlayer());
    EXPECT_FALSE(r.far.IsAttachedToPlayer());
    EXPECT_EQ(PositionOf(r.near), Vector3(1, 0, 5));
    EXPECT_EQ(PositionOf(r.far), Vector3(2, 0, 5));
    EXPECT_TRUE(r.p.movement->BlocksStuckTo().empty());
    EXPECT_EQ(StickyEntriesOfLastTurn(), std::vector<StickyBlockActionEventType>(2, StickyBlockActionEventType::Detach));

    r.level.Undo();
    r.level.Settle();
    EXPECT_EQ(r.p.position(), Vector3(0, 0, 0));
    EXPECT_EQ(r.near.AttachmentOffset(), Vector3(1, 0, 0));
    EXPECT_EQ(r.far.AttachmentOffset(), Vector3(2, 0, 0));
    EXPECT_EQ(PositionOf(r.near), Vector3(1, 0, 0));
    EXPECT_EQ(PositionOf(r.far), Vector3(2, 0, 0));
    EXPECT_EQ(r.p.movement->BlocksStuckTo().size(), 2u);
}

// The player stops at x = 2 against First, and Second joins through First. The carried block, at
// offset (0, 0, 1), reaches (2, 0, 1) in the same arrival and strikes the glitch at (3, 0, 1),
// which lets go of Second.
TEST(StickyBlock, AnAttachAndADetachInOneArrivalAreUndoneNewestFirst) {
    PlayerLevel level;
    PlayerParts p = level.AddFullPlayer({0, 0, 0});
    level.AddBlock<StickyBlock>({0, 0, 1}, "Carried");
    StickyBlock& first = level.AddBlock<StickyBlock>({3, 0, 0}, "First");
    StickyBlock& second = level.AddBlock<StickyBlock>({4, 0, 0}, "Second");
    // Struck by the carried block in the same arrival in which the player lands against First.
    level.AddBlock<LettingGoBlock>({3, 0, 1}, "Glitch").toDetach = &second;
    level.Begin();

    level.Move(*p.movement, Vector3::right());
    level.Settle();
    EXPECT_EQ(first.PlayerAttachedTo(), p.player);
    EXPECT_FALSE(second.IsAttachedToPlayer());
    using enum StickyBlockActionEventType;
    // The extra parentheses are needed because braces do not shield commas from the preprocessor;
    // without them the macro would see too many arguments.
    EXPECT_EQ(StickyEntriesOfLastTurn(), (std::vector<StickyBlockActionEventType>{Attach, Attach, Detach}));

    level.Undo();
    level.Settle();
    EXPECT_FALSE(first.IsAttachedToPlayer());
    EXPECT_FALSE(second.IsAttachedToPlayer()) << "replayed oldest first, the detach would stick it again";
    EXPECT_EQ(PositionOf(first), Vector3(3, 0, 0));
    EXPECT_EQ(PositionOf(second), Vector3(4, 0, 0));
    // The one left is the carried block, which was attached before the first turn and so is not
    // touched by the undo.
    EXPECT_EQ(p.movement->BlocksStuckTo().size(), 1u);
}

// The block is picked up twice, at z = 0 and at z = 4. Undoing the second pickup must leave it at
// z = 4, so the position to restore has to belong to that attach and not to the start of the
// level.
TEST(StickyBlock, UndoingAnAttachPutsTheBlockWhereItStoodBeforeThatAttach) {
    PlayerLevel level;
    PlayerParts p = level.AddFullPlayer({0, 0, 0});
    StickyBlock& sticky = level.AddBlock<StickyBlock>({3, 0, 0}, "Sticky");
    level.AddBlock<LettingGoBlock>({3, 0, 5}, "Glitch");
    level.AddBlock({-5, 0, 4}, "Wall");
    level.Begin();

    level.Move(*p.movement, Vector3::right());  // picked up at (3, 0, 0)
    level.Settle();
    level.Move(*p.movement, Vector3::forward());  // let go at (3, 0, 4)
    level.Settle();
    ASSERT_FALSE(sticky.IsAttachedToPlayer());
    ASSERT_EQ(PositionOf(sticky), Vector3(3, 0, 4));
    // The wall at x = -5 stops the player at (-4, 0, 4), away from the block, so the slide back to
    // the right ends in a fresh contact at x = 2.
    level.Move(*p.movement, Vector3::left());
    level.Settle();
    level.Move(*p.movement, Vector3::right());  // picked up again
    level.Settle();
    ASSERT_EQ(sticky.PlayerAttachedTo(), p.player);

    level.Undo();
    level.Settle();
    EXPECT_FALSE(sticky.IsAttachedToPlayer());
    EXPECT_EQ(PositionOf(sticky), Vector3(3, 0, 4));
}

// The focused player slides from x = 0 and stops at x = 4, beside the block at x = 5. That contact
// must not move the block over to the new player, so the turn records no sticky entries.
TEST(StickyBlock, BlocksStuckToTheUnfocusedPlayerAreObstaclesThatStayWithIt) {
    PlayerLevel level;
    PlayerParts first = level.AddFullPlayer({0, 0, 0}, "First");
    PlayerParts second = level.AddFullPlayer({6, 0, 0}, "Second");
    StickyBlock& withSecond = level.AddBlock<StickyBlock>({5, 0, 0}, "WithSecond");
    level.Begin();
    ASSERT_EQ(withSecond.PlayerAttachedTo(), second.player);
    EXPECT_TRUE(OnBlockLayer(withSecond)) << "its player is not focused";

    level.Move(*first.movement, Vector3::right());
    level.Settle();
    EXPECT_EQ(first.position(), Vector3(4, 0, 0));
    EXPECT_EQ(withSecond.PlayerAttachedTo(), second.player);
    EXPECT_EQ(StickyEntriesOfLastTurn(), std::vector<StickyBlockActionEventType>{});
}

// Only Near touches the player. It is also the block that the glitch strikes, and the other two
// hang on through it, so all three come loose in one turn.
TEST(StickyBlock, TheGlueShowsBesideThePlayerOnlyIsOptionalAndSurvivesAQuickUndo) {
    PlayerLevel level;
    PlayerParts p = level.AddFullPlayer({0, 0, 0});
    StickyBlock& near = level.AddBlock<StickyBlock>({1, 0, 0}, "Near");
    StickyBlock& far = level.AddBlock<StickyBlock>({2, 0, 0}, "Far");
    // Has no glue models set, so attaching and detaching must also work without them.
    level.AddBlock<StickyBlock>({3, 0, 0}, "WithoutGlue");
    GameObject& nearGlue = AddGlue(near);
    GameObject& farGlue = AddGlue(far);
    level.AddBlock<LettingGoBlock>({1, 0, 6}, "Glitch");
    level.Begin();
    level.Step(20);
    ASSERT_EQ(p.movement->BlocksStuckTo().size(), 3u);
    EXPECT_TRUE(nearGlue.activeSelf());
    EXPECT_EQ(nearGlue.transform().forward(), Vector3::left()) << "it faces the player";
    EXPECT_FALSE(farGlue.activeSelf()) << "it does not touch the player";

    // Stepping just until the mover stops, where other tests call Settle, lets the undo arrive
    // while the glue is still on its way out. The reattached block must then end with its glue
    // showing.
    level.Move(*p.movement, Vector3::forward());
    while (p.mover().IsCurrentlyMoving()) level.Step();
    ASSERT_TRUE(p.movement->BlocksStuckTo().empty());
    level.Undo();  // before the glue has finished going
    level.Settle();
    EXPECT_EQ(near.PlayerAttachedTo(), p.player);
    EXPECT_TRUE(nearGlue.activeSelf());
}

// Far is held only through Near, so both the direct and the chained block must be released. They
// stay where they are and return to the block layer.
TEST(StickyBlock, APlayerThatIsDestroyedLetsGoOfEveryStuckBlock) {
    PlayerLevel level;
    PlayerParts p = level.AddFullPlayer({0, 0, 0});
    StickyBlock& near = level.AddBlock<StickyBlock>({0, 1, 0}, "Near");
    StickyBlock& far = level.AddBlock<StickyBlock>({0, 2, 0}, "Far");
    level.Begin();
    ASSERT_EQ(far.PlayerAttachedTo(), p.player);

    p.player->DestroyAndDisablePlayer();
    level.Step();
    for (StickyBlock* block : {&near, &far}) {
        EXPECT_FALSE(block->IsAttachedToPlayer());
        EXPECT_TRUE(OnBlockLayer(*block));
    }
    EXPECT_EQ(PositionOf(far), Vector3(0, 2, 0));
}

}  // namespace
}  // namespace jorvel::test
