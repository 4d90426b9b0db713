/*
 * Checks how a toggle key flips when something strikes it, which of its two models it shows, and
 * when it notifies listeners. Listeners are connected before Begin, so a notification raised while
 * the level starts would be caught too. The tests then change the key by moves, by undo or by
 * calling it directly, and compare the recorded notifications with its final state.
 */
#include <gtest/gtest.h>

#include "game/blocks/MoveableBlock.h"
#include "game/blocks/ToggleKeyBlock.h"
#include "game/core/PlayerEvent.h"
#include "tests/game/TestLevel.h"

namespace jorvel::test {
namespace {

// A key with its two models, as the content gives it.
ToggleKeyBlock& AddKey(TestLevel& level, Vector3 at, bool active = false) {
    // The state is written straight into the field before Begin, so it counts as authored and not
    // as a change. The models are separate objects whose visibility the key has to set itself.
    ToggleKeyBlock& key = level.AddBlock<ToggleKeyBlock>(at, "Key");
    key._onModel = &GameObject::Create("On");
    key._offModel = &GameObject::Create("Off");
    key._active = active;
    return key;
}

TEST(ToggleKey, StartsShowingItsAuthoredStateWithoutNotifying) {
    TestLevel level;
    ToggleKeyBlock& key = AddKey(level, {3, 0, 0}, true);
    int raised = 0;
    ScopedConnection c = key.OnToggleChange.Connect([&](bool) { ++raised; });
    level.Begin();
    EXPECT_TRUE(key.Activated());
    EXPECT_TRUE(key._onModel->activeSelf());
    EXPECT_FALSE(key._offModel->activeSelf());
    EXPECT_EQ(raised, 0);
}

// The player stops at x = 1 against the crate, which slides on and strikes the key at x = 6. The
// key's flip belongs to the same turn as the move, so a single Undo reverts it.
TEST(ToggleKey, APushedBlockFlipsItAndUndoFlipsItBackNotifyingBothTimes) {
    TestLevel level;
    PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
    level.AddBlock<MoveableBlock>({2, 0, 0}, "Crate");
    ToggleKeyBlock& key = AddKey(level, {6, 0, 0});
    std::vector<bool> seen;
    ScopedConnection c = key.OnToggleChange.Connect([&](bool on) { seen.push_back(on); });
    level.Begin();

    level.Move(player, Vector3::right());
    level.Settle();
    EXPECT_TRUE(key.Activated());
    EXPECT_TRUE(key._onModel->activeSelf());
    EXPECT_FALSE(key._offModel->activeSelf());
    ASSERT_EQ(ActionManager::PlayerEvents.size(), 1u);
    EXPECT_EQ(ActionManager::PlayerEvents.back()->ActionEvents.size(), 3u);  // move, crate, key

    level.Undo();
    level.Settle();
    EXPECT_FALSE(key.Activated());
    EXPECT_FALSE(key._onModel->activeSelf());
    EXPECT_TRUE(key._offModel->activeSelf());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

// The moves strike the key, the wall and the key again, so the state goes on and then off. Undoing
// the last move would normally turn it on again; with _ignoreUndo the key stays off and no third
// notification is raised.
TEST(ToggleKey, EveryHitFlipsAndAKeyThatIgnoresUndoKeepsItsNewState) {
    TestLevel level;
    PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
    ToggleKeyBlock& key = AddKey(level, {4, 0, 0});
    key._ignoreUndo = true;
    level.AddBlock({-4, 0, 0}, "Wall");
    std::vector<bool> seen;
    ScopedConnection c = key.OnToggleChange.Connect([&](bool on) { seen.push_back(on); });
    level.Begin();

    level.Move(player, Vector3::right());
    level.Settle();
    level.Move(player, Vector3::left());
    level.Settle();
    level.Move(player, Vector3::right());
    level.Settle();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(key.Activated());

    level.Undo();
    level.Settle();
    EXPECT_FALSE(key.Activated());
    EXPECT_EQ(seen.size(), 2u);
}

TEST(ToggleKey, OutsideCallersSetTheStateAndAreNotifiedEvenWithoutAChange) {
    TestLevel level;
    ToggleKeyBlock& key = AddKey(level, {3, 0, 0}, true);
    std::vector<bool> seen;
    ScopedConnection c = key.OnToggleChange.Connect([&](bool on) { seen.push_back(on); });
    level.Begin();
    // The first call repeats the current state and still notifies. The second really changes it,
    // but its last argument is false, so listeners hear nothing while the models still switch.
    key.ChangeActiveState(true, false, true);
    key.ChangeActiveState(false, false, false);
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    EXPECT_FALSE(key.Activated());
    EXPECT_TRUE(key._offModel->activeSelf());
}

}  // namespace
}  // namespace jorvel::test
