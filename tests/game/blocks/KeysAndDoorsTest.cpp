/*
 * Checks the keys that can be switched by a hit, by a neighbouring block or by water, and the
 * doors that open when enough of their keys are on. A test places blocks in a level, wires keys to
 * a door, calls Begin, and then moves the player, changes a key directly or undoes a move. Settle
 * lets a move finish, while Step runs single frames where the timing matters. Doors follow the
 * present state of their keys, so undoing a key is enough to close a door again.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/blocks/DoorBlock.h"
#include "game/blocks/DoorCountdownUI.h"
#include "game/blocks/MoveableBlock.h"
#include "game/blocks/ProximityKeyBlock.h"
#include "game/blocks/ToggleKeyBlock.h"
#include "game/blocks/WaterContactKeyBlock.h"
#include "game/blocks/WaterfallBlock.h"
#include "game/core/PlayerEvent.h"
#include "tests/game/TestLevel.h"

namespace jorvel::test {
namespace {

Vector3 PositionOf(const Component& c) { return c.transform().position(); }

ToggleKeyBlock& AddToggle(TestLevel& level, Vector3 at, bool active, const std::string& name) {
    ToggleKeyBlock& key = level.AddBlock<ToggleKeyBlock>(at, name);
    // Sets the starting state directly, before the level begins, so no change of state takes place
    // and nothing is recorded for undo.
    key._active = active;
    return key;
}

bool Open(const DoorBlock& door) { return !door._isClosed(); }

struct DoorCase {
    const char* name;
    // How many entries of the key list must be on; -1 asks for all of them.
    int required;
    std::vector<int> keys;  // indices into three toggle keys; a key may be listed twice
    std::vector<bool> on;   // state of the three keys
    bool open;
};

class DoorCounting : public ::testing::TestWithParam<DoorCase> {};

TEST_P(DoorCounting, OpensExactlyWhenEnoughOfItsKeysAreOn) {
    const DoorCase& c = GetParam();
    TestLevel level;
    std::vector<ToggleKeyBlock*> keys;
    for (int i = 0; i < 3; ++i) keys.push_back(&AddToggle(level, {float(i), 3, 0}, c.on[i], "Key"));
    DoorBlock& door = level.AddBlock<DoorBlock>({0, 0, 0}, "Door");
    door._requiredBlockToOpen = c.required;
    // Keys are added by index, so {0, 0} puts the same key in the list twice and a single switched
    // key then meets a requirement of 2.
    for (int k : c.keys) door._blocksToOpenDoor.emplace_back(*keys[k]);
    level.Begin();
    EXPECT_EQ(Open(door), c.open);
    EXPECT_EQ(door.BoxCollider()->enabled(), !c.open) << "an open door is no obstacle";
}

// With no keys, zero out of zero is enough and the door is open. The case names become part of the
// test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Keys, DoorCounting,
    ::testing::Values(DoorCase{"AllByDefaultTwoOfThree", -1, {0, 1, 2}, {true, true, false}, false},
                      DoorCase{"AllByDefaultAllOn", -1, {0, 1, 2}, {true, true, true}, true},
                      DoorCase{"TwoOfThreeAnyTwo", 2, {0, 1, 2}, {true, false, true}, true},
                      DoorCase{"TwoOfThreeOnlyOne", 2, {0, 1, 2}, {false, false, true}, false},
                      DoorCase{"NoKeysAtAll", -1, {}, {false, false, false}, true},
                      DoorCase{"AKeyListedTwiceCountsTwice", 2, {0, 0}, {true, false, false}, true}),
    [](const auto& p) { return std::string(p.param.name); });

// Two of three toggle keys open the door; the player hits them in turn along x.
struct TwoOfThree {
    // The level must stay the first member: members are initialised in the order they are
    // declared, and the references below are made from it. The constructor body then links the
    // keys to the door before Begin.
    TestLevel level;
    PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
    ToggleKeyBlock& east = AddToggle(level, {4, 0, 0}, false, "East");
    ToggleKeyBlock& west = AddToggle(level, {-4, 0, 0}, false, "West");
    ToggleKeyBlock& north = AddToggle(level, {3, 0, 4}, false, "North");
    DoorBlock& door = level.AddBlock<DoorBlock>({0, 5, 0}, "Door");
    TwoOfThree() {
        door._requiredBlockToOpen = 2;
        for (ToggleKeyBlock* key : {&east, &west, &north}) door._blocksToOpenDoor.emplace_back(*key);
        level.Begin();
    }
};

TEST(Door, FollowsItsKeysFromHitsAndFromUndoWithinOneFrame) {
    TwoOfThree d;
    // The player slides from x = 0 to x = 3 and is stopped by the east key at 4, which the hit
    // switches on. One of two keys leaves the door closed until the move left reaches the west
    // key.
    d.level.Move(d.player, Vector3::right());
    d.level.Settle();
    EXPECT_TRUE(d.east.Activated());
    EXPECT_FALSE(Open(d.door));
    d.level.Move(d.player, Vector3::left());
    d.level.Settle();
    EXPECT_TRUE(Open(d.door));

    d.level.Undo();
    // The key is off as soon as Undo returns, with no frame in between, while the door is checked
    // one frame later because it follows the key.
    EXPECT_FALSE(d.west.Activated());
    d.level.Step();
    EXPECT_FALSE(Open(d.door)) << "closed again in the frame after the undo";
    d.level.Settle();
    d.level.Move(d.player, Vector3::forward());  // the third key, from (3, 0, 0)
    d.level.Settle();
    EXPECT_TRUE(d.north.Activated());
    EXPECT_TRUE(Open(d.door));
    EXPECT_EQ(ActionManager::PlayerEvents.back()->ActionEvents.size(), 2u) << "the door records nothing";
}

TEST(Door, ItsMarksShowTheRequiredCountLitFromTheFirst) {
    TestLevel level;
    ToggleKeyBlock& a = AddToggle(level, {2, 0, 0}, true, "A");
    ToggleKeyBlock& b = AddToggle(level, {3, 0, 0}, false, "B");
    ToggleKeyBlock& c = AddToggle(level, {4, 0, 0}, false, "C");
    DoorBlock& door = level.AddBlock<DoorBlock>({0, 0, 0}, "Door");
    door._countdownOffColor = Color::black();
    door._countdownOnColor = Color::white();
    for (ToggleKeyBlock* key : {&a, &b, &c}) door._blocksToOpenDoor.emplace_back(*key);
    DoorCountdownUI& face = GameObject::Create("Face").AddComponent<DoorCountdownUI>();
    std::vector<Image*> marks;
    for (int i = 0; i < 4; ++i) {
        marks.push_back(&GameObject::Create("Mark").AddComponent<Image>());
        face._marks.emplace_back(*marks.back());
        // Four real marks with a gap after the second. If the gap used up a place, only two marks
        // would be shown for the three keys; because it is skipped, the third real mark is shown
        // and the fourth is hidden.
        if (i == 1) face._marks.emplace_back();  // an empty entry is skipped
    }
    door._countdownUIs.emplace_back(face);
    level.Begin();

    auto shown = [&] {
        std::vector<bool> s;
        for (Image* m : marks) s.push_back(m->gameObject().activeSelf());
        return s;
    };
    auto lit = [&] {
        std::vector<bool> l;
        for (Image* m : marks) l.push_back(m->color == Color::white());
        return l;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(lit(), (std::vector<bool>{true, false, false, false}));
    // C is the last key in the list, yet the second mark lights up: the marks count keys that are
    // on and do not stand for particular keys.
    c.ChangeActiveState(true, false, false);
    level.Step();
    EXPECT_EQ(lit(), (std::vector<bool>{true, true, false, false}));
}

// Cells around a proximity key at the origin: what stands there, on which layer.
struct NeighbourCase {
    const char* name;
    Vector3 at;
    int layer;
    bool on;
};

class ProximityNeighbours : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(ProximityNeighbours, OnlyABlockInAFaceAdjacentCellOnTheBlockLayersCounts) {
    const NeighbourCase& c = GetParam();
    TestLevel level;
    ProximityKeyBlock& key = level.AddBlock<ProximityKeyBlock>({0, 0, 0}, "Key");
    key._onModel = &GameObject::Create("On");
    key._offModel = &GameObject::Create("Off");
    level.AddBlock(c.at, "Neighbour").gameObject().SetLayer(c.layer);
    level.Begin();
    level.Step();
    EXPECT_EQ(key.Activated(), c.on);
    EXPECT_EQ(key._onModel->activeSelf(), c.on);
    EXPECT_EQ(key._offModel->activeSelf(), !c.on);
}

// The last case uses the same cell as the one on layer 7, so the layer alone makes the difference.
// The diagonal cell and the one two cells away sit on a layer that counts and fail by position.
INSTANTIATE_TEST_SUITE_P(Cells, ProximityNeighbours,
                         ::testing::Values(NeighbourCase{"Above", {0, 1, 0}, 3, true},
                                           NeighbourCase{"Behind", {0, 0, -1}, 3, true},
                                           NeighbourCase{"CarriedOnTheInactiveLayer", {1, 0, 0}, 7, true},
                                           NeighbourCase{"Diagonal", {1, 1, 0}, 3, false},
                                           NeighbourCase{"TwoCellsAway", {2, 0, 0}, 3, false},
                                           NeighbourCase{"OtherLayer", {1, 0, 0}, 0, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ProximityKey, APushedBlockSwitchesItOnAndUndoOfThePushSwitchesItOff) {
    TestLevel level;
    PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
    MoveableBlock& crate = level.AddBlock<MoveableBlock>({2, 0, 0}, "Crate");
    ProximityKeyBlock& key = level.AddBlock<ProximityKeyBlock>({6, 0, 0}, "Key");
    DoorBlock& door = level.AddBlock<DoorBlock>({0, 4, 0}, "Door");
    door._blocksToOpenDoor.emplace_back(key);
    level.Begin();
    EXPECT_FALSE(key.Activated());

    // The player pushes the crate from x = 2 until the key at 6 stops it at 5, the cell next to
    // the key. Checking that position first separates a failed push from a failed key.
    level.Move(player, Vector3::right());
    level.Settle();
    ASSERT_EQ(PositionOf(crate), Vector3(5, 0, 0));
    EXPECT_TRUE(key.Activated());
    EXPECT_TRUE(Open(door));

    level.Undo();
    level.Step(2);
    EXPECT_FALSE(key.Activated());
    EXPECT_FALSE(Open(door));
}

TEST(WaterContactKey, StaysOnWhileAnySegmentReachesItCountingEachSegmentOnce) {
    TestLevel level;
    WaterContactKeyBlock& key = level.AddBlock<WaterContactKeyBlock>({0, 0, 0}, "Key");
    key._onModel = &GameObject::Create("On");
    WaterfallBlock& one = GameObject::Create("One").AddComponent<WaterfallBlock>();
    WaterfallBlock& two = GameObject::Create("Two").AddComponent<WaterfallBlock>();
    level.Begin();

    // The first segment reports twice but needs to stop just once. A plain counter would go 1, 2,
    // 3, 2 and end at 1 after the second segment stops, leaving the key on; counting segments ends
    // at none.
    key.NotifyWaterHit(one);
    key.NotifyWaterHit(one);
    key.NotifyWaterHit(two);
    key.NotifyWaterStopHitting(one);
    EXPECT_TRUE(key.Activated());
    key.NotifyWaterStopHitting(two);
    EXPECT_FALSE(key.Activated());
    // The key's state changes inside the notification, but its model is checked after a frame has
    // run.
    level.Step();
    EXPECT_FALSE(key._onModel->activeSelf());
}

}  // namespace
}  // namespace jorvel::test
