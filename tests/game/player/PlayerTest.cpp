/*
 * Tests which player may move, how the focus passes between players, when a stuck player gets the
 * undo hint and how the touch target grows with distance. The tests build a level, add players and
 * blocks, call Begin and then act through the switch manager, the touch hub or the level's own
 * move and undo helpers. Focus links most of these parts: it decides movement, the indicator and
 * the emission colour, and losing it ends the stuck state and the wait for the hint.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "tests/game/player/PlayerLevel.h"

namespace jorvel::test {
namespace {

Color EmissionOf(const PlayerParts& parts) { return parts.model->material().GetColor("_EmissionColor"); }

TEST(PlayerFocus, OnlyTheFocusedPlayerMovesAndShowsItsIndicator) {
    PlayerLevel level;
    PlayerParts first = level.AddFullPlayer({0, 0, 0}, "First");
    PlayerParts second = level.AddFullPlayer({0, 4, 0}, "Second");
    level.AddBlock({5, 0, 0});
    level.AddBlock({5, 4, 0});
    level.Begin();

    ASSERT_EQ(level.switchManager->CurrentFocusedPlayer(), first.player);
    EXPECT_TRUE(first.indicator->gameObject().activeSelf());
    EXPECT_FALSE(second.indicator->gameObject().activeSelf());
    EXPECT_EQ(EmissionOf(first), PlayerLevel::kFocused);
    EXPECT_EQ(EmissionOf(second), PlayerLevel::kUnfocused);

    // Every player hears the touch hub; only the focused one is free to slide.
    level.hub->OnDirectionInput.Invoke(Vector3::right());
    // The direction goes first because the move slides along whatever direction was set last.
    level.hub->OnMoveInput.Invoke();
    level.Settle();
    // A slide ends in the cell before the block: the block at 5 stops the player at 4.
    EXPECT_EQ(first.position(), Vector3(4, 0, 0));
    // The second player has a block at 5 in its own row and would have reached (4, 4, 0) if it
    // were free. Staying put shows that the lock held.
    EXPECT_EQ(second.position(), Vector3(0, 4, 0));
    EXPECT_TRUE(second.mover().MovementLocked());
    EXPECT_EQ(ActionManager::PlayerEvents.size(), 1u);
}

TEST(PlayerFocus, SwitchingWrapsAroundAndWaitsForTheFocusedCubeToLand) {
    PlayerLevel level;
    PlayerParts first = level.AddFullPlayer({0, 0, 0}, "First");
    PlayerParts second = level.AddFullPlayer({0, 4, 0}, "Second");
    // Far away on purpose: the slide to 8 is long enough to be still under way when the switch is
    // tried one frame later.
    level.AddBlock({9, 0, 0});
    level.Begin();

    level.switchManager->FocusNextPlayer();
    EXPECT_EQ(level.switchManager->CurrentFocusedPlayer(), second.player);
    EXPECT_TRUE(second.player->Focused());
    EXPECT_FALSE(first.player->Focused());
    // With two players, the step after the last one wraps back to the first.
    level.switchManager->FocusNextPlayer();
    EXPECT_EQ(level.switchManager->CurrentFocusedPlayer(), first.player);

    level.Step();
    level.Move(*first.movement, Vector3::right());
    level.Step();
    ASSERT_TRUE(first.mover().IsCurrentlyMoving());
    level.switchManager->FocusNextPlayer();
    EXPECT_EQ(level.switchManager->CurrentFocusedPlayer(), first.player);
    level.Settle();
    // The request made during the slide was dropped, not stored. Had it taken effect on landing,
    // this call would wrap round to the first player instead of reaching the second.
    level.switchManager->FocusNextPlayer();
    EXPECT_EQ(level.switchManager->CurrentFocusedPlayer(), second.player);
}

TEST(PlayerFocus, RequestsInALevelWithoutPlayersDoNothing) {
    PlayerLevel level;
    level.Begin();
    level.switchManager->FocusNextPlayer();
    // An index with no player behind it, and the touch button's handler next, must both cope with
    // an empty player list.
    level.switchManager->FocusPlayer(2, true);
    level.hub->OnTouchSwitchPlayerClicked();
    level.Step();
    EXPECT_EQ(level.switchManager->CurrentFocusedPlayer(), nullptr);
}

TEST(PlayerFocus, ADestroyedPlayerLeavesTheOthersSwitchable) {
    PlayerLevel level;
    PlayerParts first = level.AddFullPlayer({0, 0, 0}, "First");
    PlayerParts second = level.AddFullPlayer({0, 4, 0}, "Second");
    level.Begin();
    first.player->DestroyAndDisablePlayer();
    level.Step();
    // Destroying the focused player leaves nobody focused; the focus doesn't move on until someone
    // asks for it.
    EXPECT_EQ(level.switchManager->CurrentFocusedPlayer(), nullptr);
    level.switchManager->FocusNextPlayer();
    EXPECT_EQ(level.switchManager->CurrentFocusedPlayer(), second.player);
    level.switchManager->FocusNextPlayer();
    // After the second player the cycle comes to a turn without a living player, so the current
    // player reads null instead of staying on the second.
    EXPECT_EQ(level.switchManager->CurrentFocusedPlayer(), nullptr);
}

// One row of the hint table. The hint needs the setting on, no perspective change and no second
// player. The first case meets all three, and each other case breaks exactly one of them.
struct HintCase {
    const char* name;
    bool showUndoTutorialWhenStuck;
    bool allowPerspectiveChange;
    bool secondPlayer;
    bool hintShown;
};

class UndoHint : public ::testing::TestWithParam<HintCase> {};

// The player slides right against a block and finds itself where no direction lands anywhere.
TEST_P(UndoHint, AppearsFiveSecondsAfterGettingStuckOnlyWhereNothingElseCanHelp) {
    const HintCase& c = GetParam();
    PlayerLevel level;
    level.settings->_showUndoTutorialWhenStuck = c.showUndoTutorialWhenStuck;
    level.settings->_allowPerspectiveChange = c.allowPerspectiveChange;
    PlayerParts player = level.AddFullPlayer({0, 0, 0});
    // Placed 30 units away in z, so it counts as a second player without getting in the way of the
    // slide.
    if (c.secondPlayer) level.AddFullPlayer({0, 0, 30}, "Other");
    level.AddBlock({3, 0, 0});
    level.Begin();
    level.Step(2);
    // At the origin the block at 3 can still be landed on, so the player isn't stuck yet. After
    // the slide it stands at 2, against the block, with nothing to land on in other directions.
    ASSERT_FALSE(player.player->IsCurrentlyStuck());

    level.Move(*player.movement, Vector3::right());
    // The clock here starts at the move, so it includes the slide. At 4.8 seconds the five-second
    // wait can't be over; at 5.2 it must be, which leaves the slide 0.2 seconds.
    level.Advance(4.8);
    EXPECT_TRUE(player.player->IsCurrentlyStuck());
    EXPECT_FALSE(player.player->IsShowingUndoTutorial());
    // The player is stuck in each case; only the hint depends on the level's settings and on the
    // other player.
    level.Advance(0.4);
    EXPECT_EQ(player.player->IsShowingUndoTutorial(), c.hintShown);

    // Undo returns the player to the origin, where the block is in reach again, and that clears
    // both the stuck state and the hint.
    level.Undo();
    level.Settle();
    level.Step(2);
    EXPECT_FALSE(player.player->IsCurrentlyStuck());
    EXPECT_FALSE(player.player->IsShowingUndoTutorial());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UndoHint,
    ::testing::Values(HintCase{"OnePlayerNo2DSwitch", true, false, false, true},
                      HintCase{"HintSwitchedOff", false, false, false, false},
                      HintCase{"LevelAllows2DSwitch", true, true, false, false},
                      HintCase{"AnotherPlayerCanHelp", true, false, true, false}),
    [](const ::testing::TestParamInfo<HintCase>& p) { return std::string(p.param.name); });

TEST(UndoHint, LosingTheFocusHidesAVisibleHintAndCancelsAPendingOne) {
    PlayerLevel level;
    level.settings->_allowPerspectiveChange = false;
    PlayerParts player = level.AddFullPlayer({0, 0, 0});
    level.AddBlock({3, 0, 0});
    level.Begin();
    level.Step(2);

    level.Move(*player.movement, Vector3::right());
    level.Advance(6.0);
    ASSERT_TRUE(player.player->IsShowingUndoTutorial());
    player.player->ToggleFocus(false, false);
    // Both flags fall at once, although the player still stands in the same dead end.
    EXPECT_FALSE(player.player->IsShowingUndoTutorial());
    EXPECT_FALSE(player.player->IsCurrentlyStuck());

    // Focused again while still stuck: nothing changes until the landable flag does.
    player.player->ToggleFocus(true, false);
    // Going back to the origin makes landing possible again, so the next move gets the player
    // stuck anew and starts a new wait.
    level.Undo();
    level.Settle();
    level.Move(*player.movement, Vector3::right());
    level.Advance(2.0);
    // Two seconds into the wait, the focus is taken away and given straight back.
    player.player->ToggleFocus(false, false);
    player.player->ToggleFocus(true, false);
    level.Advance(4.0);
    // Six seconds after the move the first wait would have run out, so a missing hint means that
    // losing the focus cancelled it.
    EXPECT_FALSE(player.player->IsShowingUndoTutorial());
}

struct TouchTargetCase {
    float distance;
    float scale;
};

class TouchTarget : public ::testing::TestWithParam<TouchTargetCase> {};

TEST_P(TouchTarget, KeepsItsSizeUpCloseAndDoublesFarAway) {
    PlayerLevel level;
    // The camera stands at z = -20 looking along +z, so a distance of 3 puts the player at z =
    // -17.
    PlayerParts player = level.AddFullPlayer({0, 0, GetParam().distance - 20.0f});
    level.Begin();
    EXPECT_NEAR(player.touchTarget->transform().localScale().x, GetParam().scale, 1e-5f);
    // Comparing the whole vector makes sure that the target grows equally on all axes.
    EXPECT_EQ(player.touchTarget->transform().localScale(), Vector3::one() * GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(Distances, TouchTarget,
                         ::testing::Values(TouchTargetCase{3.0f, 1.0f}, TouchTargetCase{5.0f, 1.0f},
                                           TouchTargetCase{12.5f, 1.5f}, TouchTargetCase{20.0f, 2.0f},
                                           TouchTargetCase{35.0f, 2.0f}));

}  // namespace
}  // namespace jorvel::test
