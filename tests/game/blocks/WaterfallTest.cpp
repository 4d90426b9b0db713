/*
 * Builds a falling column of water segments above a contact key and checks how it fills, is cut,
 * drains and refills. Column prepares a switched-off segment as the prefab and a spring that uses
 * it; the segments exist only after Begin, so they must not be looked up earlier. The tests then
 * step frames while blocks or bodies enter the column, and read heights, flow and the key's state.
 * Loops that wait for water have a frame limit, so a stalled flow fails the test instead of
 * hanging it.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "game/blocks/MoveableBlock.h"
#include "game/blocks/WaterContactKeyBlock.h"
#include "game/blocks/Waterfall.h"
#include "game/blocks/WaterfallBlock.h"
#include "tests/game/TestLevel.h"

namespace jorvel::test {
namespace {

constexpr int kFallingWaterLayer = 6;
constexpr float kViscosity = 0.5f;  // two cell heights a second

// A spring at y = 10 above a water-contact key at the origin: nine segments, y = 9 down to 1.
struct Column {
    // Must be declared before the key, whose initializer already adds a block to it.
    TestLevel level;
    Waterfall* spring = nullptr;
    WaterContactKeyBlock& key = level.AddBlock<WaterContactKeyBlock>({0, 0, 0}, "Key");

    // The length is one more than the number of segments it can give: 10 gives the nine from y = 9
    // to 1, and 1 gives none.
    explicit Column(int length = 10) {
        GameObject& segment = GameObject::Create("Segment");
        segment.SetActive(false);
        segment.SetLayer(kFallingWaterLayer);
        segment.AddComponent<BoxCollider>();
        WaterfallBlock& water = segment.AddComponent<WaterfallBlock>();
        water._viscosity = kViscosity;
        GameObject& model = GameObject::Create("Water");
        model.transform().SetParent(&segment.transform(), false);
        water._model = &model;
        GameObject& sideSplash = GameObject::Create("SideSplash");
        sideSplash.transform().SetParent(&segment.transform(), false);
        water._horizontalWaterCollisionParticle = &sideSplash.AddComponent<ParticleSystem>();
        // With play on awake switched off, a playing splash can only have been started by the
        // segment itself.
        water._horizontalWaterCollisionParticle->playOnAwake = false;
        GameObject& source = GameObject::Create("Spring");
        source.transform().SetPosition({0, 10, 0});
        spring = &source.AddComponent<Waterfall>();
        spring->_waterfallBlockPrefab = &water;
        spring->_maxLengthInBlocks = length;
    }

    // Segments are stored from the top down, so y = 9 is index 0 and y = 1 is index 8. The index
    // is not checked, so y must stay within 1 to 9 and Begin must have run.
    WaterfallBlock& At(int y) const { return *spring->_waterfallBlocks[static_cast<std::size_t>(9 - y)]; }
    std::vector<float> Heights() const {
        std::vector<float> h;
        for (const auto& s : spring->_waterfallBlocks) h.push_back(s->CurrentHeight());
        return h;
    }
    // Counts segments that are neither dry nor full. While the column refills these mark the
    // moving front, and there should be no more than one.
    int PartlyFilled() const {
        int n = 0;
        for (const auto& s : spring->_waterfallBlocks) n += s->CurrentHeight() > 0.0f && !s->HasFullFlow();
        return n;
    }
};

TEST(Waterfall, StartsSettledDownToTheKeyWhichIsOnFromTheFirstFrame) {
    Column c;
    c.level.Begin();
    ASSERT_EQ(c.spring->_waterfallBlocks.size(), 9u);
    for (int y = 9; y >= 1; --y) {
        EXPECT_TRUE(c.At(y).HasFullFlow()) << y;
        EXPECT_EQ(c.At(y).transform().position(), Vector3(0, float(y), 0));
    }
    EXPECT_TRUE(c.At(9).IsFirstWaterfallBlock());
    EXPECT_TRUE(c.At(1).IsLastWaterfallBlock());
    EXPECT_NEAR(c.At(1).CurrentHeight(), 1.001f, 1e-4f) << "the last ray reaches the key's top face";
    EXPECT_TRUE(c.key.Activated());
}

// The player stops at x = -4 against the crate, which slides into the column and is held at x = 0
// by the block at x = 1. The water above stays, and the segments below drain in turn.
TEST(Waterfall, APushedBlockCutsTheFlowTheTailDrainsAndUndoRefillsOneSegmentAtATime) {
    Column c;
    PlayerMovementManager& player = c.level.AddPlayer({-5, 5, 0});
    MoveableBlock& cut = c.level.AddBlock<MoveableBlock>({-3, 5, 0}, "Cut");
    c.level.AddBlock({1, 5, 0}, "Stop");
    c.level.Begin();

    // The loops below wait only for the movers, because the segment under the cut must still hold
    // water when its drain is measured.
    c.level.Move(player, Vector3::right());
    while (TestLevel::MoverOf(player).IsCurrentlyMoving()) c.level.Step();
    while (TestLevel::MoverOf(cut).IsCurrentlyMoving()) c.level.Step();
    ASSERT_EQ(cut.transform().position(), Vector3(0, 5, 0));
    EXPECT_NEAR(c.At(5).CurrentHeight(), 0.001f, 1e-4f) << "water only down to the block's top";
    EXPECT_TRUE(c.At(6).HasFullFlow());

    // The segment right under the cut drains at 1 / viscosity per second; the rest follows it.
    const float before = c.At(4).CurrentHeight();
    // At a viscosity of 0.5 the drain runs at 2 units a second, so 0.2 seconds should take off
    // 0.4. The segment below must still be full at that point, as draining goes from the top down.
    c.level.Advance(0.2);
    EXPECT_NEAR(before - c.At(4).CurrentHeight(), 0.2f / kViscosity, 0.02f);
    EXPECT_TRUE(c.At(3).HasFullFlow());
    for (int frame = 0; frame < 60 * 10 && c.At(1).HasAnyFlow(); ++frame) {
        EXPECT_TRUE(c.key.Activated());
        c.level.Step();
    }
    ASSERT_FALSE(c.At(1).HasAnyFlow());
    // The key may notice the dry segment one frame after it empties, so one more step is allowed
    // before it is checked.
    c.level.Step();
    EXPECT_FALSE(c.key.Activated()) << "off once its segment is dry";
    for (int y = 4; y >= 1; --y) EXPECT_EQ(c.At(y).CurrentHeight(), 0.0f) << y;

    c.level.Undo();
    c.level.Settle();
    bool keyCameOn = false;
    for (int frame = 0; frame < 60 * 10 && !keyCameOn; ++frame) {
        c.level.Step();
        EXPECT_LE(c.PartlyFilled(), 1) << "the front moves one segment at a time";
        keyCameOn = c.key.Activated();
        if (keyCameOn) {
            EXPECT_TRUE(c.At(1).HasAnyFlow());
        }
    }
    EXPECT_TRUE(keyCameOn);
}

// Filling the column at the start must already respect the block at y = 5. Checking from frame 0
// catches water that is below the cut only briefly.
TEST(Waterfall, ALevelStartingWithACutColumnNeverWetsTheKeyBelowTheCut) {
    Column c;
    c.level.AddBlock({0, 5, 0}, "Cut");
    c.level.Begin();
    for (int frame = 0; frame < 120; ++frame) {
        EXPECT_FALSE(c.key.Activated()) << frame;
        for (int y = 4; y >= 1; --y) ASSERT_EQ(c.At(y).CurrentHeight(), 0.0f) << y << " at frame " << frame;
        c.level.Step();
    }
    EXPECT_TRUE(c.At(6).HasFullFlow());
}

// One direction of travel through the column: particles tells whether the sideways splash is
// expected, emptied whether the segment should lose its water on contact.
struct PassCase {
    const char* name;
    Vector3 from, to;
    bool particles, emptied;
};

class BodyThroughTheWater : public ::testing::TestWithParam<PassCase> {};

// A body sent through the segment at y = 5: what that segment does when its ray first meets it. (The
// splash sound plays with the sideways particles.)
TEST_P(BodyThroughTheWater, SplashesSidewaysEmptiesGoingUpAndFallsQuietlyWithTheWater) {
    const PassCase& c = GetParam();
    Column col;
    GameObject& body = col.level.AddBlock(c.from, "Body").gameObject();
    Moveable& mover = body.AddComponent<Moveable>();
    mover._speed = 12.0f;
    col.level.Begin();
    WaterfallBlock& segment = col.At(5);
    ASSERT_TRUE(segment.HasFullFlow());

    // The loop below stops on the first frame in which the segment's ray meets the body, as the
    // expected heights hold just for that frame. It also ends when the body stops, so a miss fails
    // the assertion instead of looping forever.
    mover.ForceMovement(c.to, 1.0f, nullptr);
    while (!segment.IsHittingSomething() && mover.IsCurrentlyMoving()) col.level.Step();
    ASSERT_TRUE(segment.IsHittingSomething());
    EXPECT_EQ(segment._horizontalWaterCollisionParticle->isPlaying(), c.particles);
    // Emptied, the cell has refilled for one frame only; otherwise it holds water down to the body.
    const float downToTheBody = Mathf::Min(segment._maxHeight, segment.HitThisFrame().distance);
    if (c.emptied) {
        EXPECT_NEAR(segment.CurrentHeight(), segment.FlowSpeed() * float(TestLevel::kFrame), 1e-4f);
    } else {
        EXPECT_NEAR(segment.CurrentHeight(), downToTheBody, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, BodyThroughTheWater,
                         ::testing::Values(PassCase{"Sideways", {-3, 5, 0}, {3, 5, 0}, true, false},
                                           PassCase{"Up", {0, 3, 0}, {0, 8, 0}, true, true},
                                           PassCase{"Down", {0, 12, 0}, {0, 2, 0}, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// The smallest length leaves no room for a segment. The spring must run its frames with an empty
// list, and the key stays off.
TEST(Waterfall, ASpringOfLengthOneMakesNoSegments) {
    Column c(1);
    c.level.Begin();
    c.level.Step(3);
    EXPECT_TRUE(c.spring->_waterfallBlocks.empty());
    EXPECT_FALSE(c.key.Activated());
}

}  // namespace
}  // namespace jorvel::test
