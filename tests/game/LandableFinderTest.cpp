/*
 * Checks the search for blocks that a moving group can land on, and the vector rounding helpers
 * beside it. FindBlocks looks from a core block and the blocks attached to it in one direction and
 * keeps the answers that lie about equally near, so the tests set targets at slightly different
 * distances and look at who remains. Locked blocks stay among the found blocks but not among the
 * landable ones. The order of checks matters: an empty result must be ruled out before its
 * contents are read.
 */
#include <gtest/gtest.h>

#include "game/core/LandableFinder.h"
#include "game/core/VectorHelper.h"
#include "tests/game/TestLevel.h"

namespace jorvel::test {
namespace {

// The nearest-distance selection: the core block at the origin, an attached block beside it at
// (0, 1, 0); both search +x.
struct NearestCase {
    // Also becomes the test name, so it must be unique and free of spaces and punctuation.
    const char* name;
    // Zero for none here as well.
    float coreTargetX;       // face distance = x - 0.5
    float attachedTargetX;   // 0 for none
    bool attachedSoft;
    bool coreKept;
    bool attachedKept;
};

// Each case runs as a test of its own with a fresh level.
class NearestSelection : public ::testing::TestWithParam<NearestCase> {};

TEST_P(NearestSelection, KeepsOnlyAnswersWithinToleranceOfTheNearest) {
    const NearestCase& c = GetParam();
    TestLevel level;
    BlockBase& core = level.AddBlock({0, 0, 0}, "Core");
    BlockBase& attached = level.AddBlock({0, 1, 0}, "Attached");
    if (c.coreTargetX > 0) level.AddBlock({c.coreTargetX, 0, 0}, "CoreTarget");
    if (c.attachedTargetX > 0) level.AddBlock({c.attachedTargetX, 1, 0}, "AttachedTarget")._isSoftBlock = c.attachedSoft;
    level.Begin();

    // An attached block is searched from its own position, so its row at y = 1 can meet a
    // different target than the core's row at y = 0.
    auto result = LandableFinder::FindBlocks(core, {Ref<BlockBase>(attached)}, Vector3::right(), LandableFinder::Unlimited);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->CoreResult.has_value(), c.coreKept);
    EXPECT_EQ(result->AttachedBlocksResult.size(), c.attachedKept ? 1u : 0u);
    EXPECT_EQ(result->GetAllBlocksFound().size(), (c.coreKept ? 1u : 0u) + (c.attachedKept ? 1u : 0u));
}

// A gap of 0.02 keeps both answers and one of 0.06 drops the farther, whichever side it is on. At
// equal distance a soft target loses to a hard one, yet it is still found when it is the only
// answer.
INSTANTIATE_TEST_SUITE_P(
    Cases, NearestSelection,
    ::testing::Values(NearestCase{"BothAtHalf", 1.0f, 1.0f, false, true, true},
                      NearestCase{"AttachedTwoHundredthsFarther", 1.0f, 1.02f, false, true, true},
                      NearestCase{"AttachedSixHundredthsFarther", 1.0f, 1.06f, false, true, false},
                      NearestCase{"CoreSixHundredthsFarther", 1.06f, 1.0f, false, false, true},
                      NearestCase{"OnlyAttachedStrikes", 0.0f, 3.0f, false, false, true},
                      NearestCase{"SoftCountsFarther", 1.0f, 1.0f, true, true, false},
                      NearestCase{"SoftStillNearestWhenAlone", 0.0f, 1.0f, true, false, true}),
    [](const ::testing::TestParamInfo<NearestCase>& p) { return std::string(p.param.name); });

TEST(LandableFinder, NoHitAtAllIsNoResult) {
    TestLevel level;
    BlockBase& core = level.AddBlock({0, 0, 0});
    level.Begin();
    EXPECT_FALSE(LandableFinder::FindBlocks(core, {}, Vector3::up(), LandableFinder::Unlimited).has_value());
}

TEST(LandableFinder, AttachedBlockStrikingItsOwnCoreIsIgnored) {
    TestLevel level;
    BlockBase& core = level.AddBlock({0, 0, 0}, "Core");
    // Searching +x from x = -1, this block meets its own core first. That hit must not count, or
    // the group would block itself.
    BlockBase& attached = level.AddBlock({-1, 0, 0}, "Attached");
    level.AddBlock({3, 0, 0}, "Target");
    level.Begin();
    auto result = LandableFinder::FindBlocks(core, {Ref<BlockBase>(attached)}, Vector3::right(), LandableFinder::Unlimited);
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(result->CoreResult.has_value());
    EXPECT_EQ(result->CoreResult->TargetBlock->name(), "Target");
    EXPECT_TRUE(result->AttachedBlocksResult.empty());
}

TEST(LandableFinder, NearerLockedBlockMakesTheDirectionUnlandable) {
    TestLevel level;
    BlockBase& core = level.AddBlock({0, 0, 0}, "Core");
    BlockBase& attached = level.AddBlock({0, 1, 0}, "Attached");
    BlockBase& locked = level.AddBlock({2, 0, 0}, "Locked");
    level.AddBlock({2.04f, 1, 0}, "Free");
    level.Begin();
    // Both targets are within tolerance, with faces at 1.5 and 1.54, so both are found, but only
    // the free one can be landed on.
    locked.ToggleLandableLock(true, nullptr);
    auto result = LandableFinder::FindBlocks(core, {Ref<BlockBase>(attached)}, Vector3::right(), LandableFinder::Unlimited);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->GetAllBlocksFound().size(), 2u);
    ASSERT_EQ(result->GetAllLandableBlocksFound().size(), 1u);
    EXPECT_EQ(result->GetAllLandableBlocksFound()[0].TargetBlock->name(), "Free");

    level.AddBlock({1.5f, 1, 0}, "NearerFree");
    level.Step();
    // The locked block's face is now at 0.9 and the new free block's at 1.0. A gap of 0.1 is too
    // wide, so the free block is dropped even though the nearest one is locked.
    locked.transform().SetPosition({1.4f, 0, 0});
    auto nearer = LandableFinder::FindBlocks(core, {Ref<BlockBase>(attached)}, Vector3::right(), LandableFinder::Unlimited);
    ASSERT_TRUE(nearer.has_value());
    // The locked block is the nearest; nothing beyond it survives.
    ASSERT_EQ(nearer->GetAllBlocksFound().size(), 1u);
    EXPECT_TRUE(nearer->GetAllLandableBlocksFound().empty());
}

TEST(LandableFinder, NeighbourhoodFindsOnlyTouchingBlocks) {
    TestLevel level;
    level.AddBlock({0, 0, 0}, "Centre");
    level.AddBlock({1, 0, 0}, "Right");
    level.AddBlock({0, 0, 2}, "FarForward");
    level.Begin();
    // The right neighbour's face is at 0.5, inside the reach of 0.55; the far block's is at 1.5.
    // The block centred on the point itself is left out.
    auto around = LandableFinder::GetAllBlocksAroundPoint({0, 0, 0}, 0.55f);
    ASSERT_EQ(around.size(), 1u);
    EXPECT_EQ(around[0]->name(), "Right");
}

TEST(LandableFinder, AdjacencyAndSoftExtraDistance) {
    // The limit of 1.1 between centres is inclusive.
    EXPECT_TRUE(LandableFinder::IsBlocksAdjacent({0, 0, 0}, {1.1f, 0, 0}));
    EXPECT_FALSE(LandableFinder::IsBlocksAdjacent({0, 0, 0}, {1.11f, 0, 0}));
}

struct AxisCase {
    Vector3 input;
    Vector3 expected;
};

TEST(VectorHelper, AxisRoundPicksTheDominantAxisWithTiesToX) {
    // The largest magnitude wins and keeps its sign. On a tie x goes before y and y before z, so
    // (0, -0.2, 0.2) gives -y. The zero vector is a tie as well and, having no positive x, gives
    // -x.
    const AxisCase cases[] = {
        {{0.5f, 0.5f, 0}, {1, 0, 0}},  {{0, -0.2f, 0.2f}, {0, -1, 0}}, {{0, 0, 0}, {-1, 0, 0}},
        {{0.1f, 0.2f, 0.3f}, {0, 0, 1}}, {{-3, 1, 2}, {-1, 0, 0}},    {{0, 0.5f, -0.6f}, {0, 0, -1}},
    };
    for (const auto& c : cases) EXPECT_EQ(VectorHelper::AxisRound(c.input), c.expected) << c.input.x << "," << c.input.y << "," << c.input.z;
}

TEST(VectorHelper, RoundGoesToTheNearestMultipleWithHalvesToEven) {
    EXPECT_EQ(VectorHelper::Round({2.5f, 3.5f, -2.5f}, 1.0f), Vector3(2, 4, -2));
    // In steps of 0.25, 2.37 is 9.48 steps and rounds to 9, or 2.25; 0.125 is half a step and goes
    // to the even 0; 0.375 is 1.5 steps and goes to 2, or 0.5.
    EXPECT_EQ(VectorHelper::Round({2.37f, 0.125f, 0.375f}, 0.25f), Vector3(2.25f, 0, 0.5f));
    // Pins the order of the axis table at two positions, for code that goes by index.
    EXPECT_EQ(VectorHelper::AllAxis[0], Vector3::up());
    EXPECT_EQ(VectorHelper::AllAxis[5], Vector3::back());
}

}  // namespace
}  // namespace jorvel::test
