/*
 * Checks the line, signal, cross and sound that tell the player where a move would lead. A
 * direction goes to the movement manager through ChangeDirection and reaches the indicator while
 * the level steps, so the tests set it, step, and only then read the line's points, colour and
 * pitch. Blocks are placed before Begin to decide what the line strikes: a block that can be
 * landed on, a locked one, one right against the face, or nothing. The last tests cover hiding,
 * losing the focus and a refused move, which shakes the line and leaves the undo history empty.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/render/Material.h"
#include "tests/game/player/PlayerLevel.h"

namespace jorvel::test {
namespace {

Color LineColor(const PlayerParts& parts) { return parts.line->material().GetColor("_Color"); }
// Asks the hierarchy, so a line whose parent is switched off counts as hidden too.
bool LineShown(const PlayerParts& parts) { return parts.line->gameObject().activeInHierarchy(); }

// The direction sound retunes the indicator's source, so its pitch tells whether one played.
float IndicatorPitch(const PlayerParts& parts) { return parts.indicator->GetComponent<AudioSource>()->pitch; }

TEST(DirectionIndicator, SoundsOnlyWhenTheShownDirectionChanges) {
    PlayerLevel level;
    PlayerParts player = level.AddFullPlayer({0, 0, 0});
    level.Begin();
    level.Step();
    EXPECT_EQ(player.indicator->CurrentPointedDirection(), Vector3::forward());
    EXPECT_EQ(IndicatorPitch(player), 1.0f) << "the first direction is set silently";

    player.movement->ChangeDirection(Vector3::right());
    level.Step();
    // Playing the sound gives the source a pitch near 1. The check for a value other than 1 proves
    // that it played, and the two bounds limit how far it may stray.
    const float afterChange = IndicatorPitch(player);
    EXPECT_NE(afterChange, 1.0f);
    EXPECT_GE(afterChange, 0.9f);
    EXPECT_LE(afterChange, 1.1f);

    player.movement->ChangeDirection(Vector3::right());
    level.Step(3);
    EXPECT_EQ(IndicatorPitch(player), afterChange) << "the same direction again is silent";
}

TEST(DirectionIndicator, DrawsNothingUntilADirectionIsSet) {
    PlayerLevel level;
    PlayerParts player = level.AddFullPlayer({0, 0, 0});
    player.player->_movementManager.reset();  // nobody feeds the indicator
    level.AddBlock({0, 0, 4});
    // A marker that no drawn line would have here. Both points get it, so even a line of zero
    // length would be noticed.
    const Vector3 untouched(-7, -7, -7);
    player.line->SetPositionCount(2);
    player.line->SetPosition(0, untouched);
    player.line->SetPosition(1, untouched);
    level.Begin();
    level.Step(2);
    EXPECT_EQ(player.line->GetPosition(0), untouched);
    EXPECT_EQ(player.line->GetPosition(1), untouched);
    EXPECT_EQ(IndicatorPitch(player), 1.0f);
}

// One situation to the player's right and what the three shapes must show. block is the centre of
// a block to place, or empty for open space; color and lineEnd are only read when lineShown is
// true.
struct PointingCase {
    const char* name;
    std::optional<Vector3> block;
    bool lockLanding;
    bool lineShown;
    bool signalShown;
    bool crossShown;
    Color color;
    Vector3 lineEnd;
};

class Pointing : public ::testing::TestWithParam<PointingCase> {};

TEST_P(Pointing, LineRunsFromTheFaceToTheStruckBlockInItsLandingColour) {
    const PointingCase& c = GetParam();
    PlayerLevel level;
    PlayerParts player = level.AddFullPlayer({0, 0, 0});
    BlockBase* block = c.block ? &level.AddBlock(*c.block) : nullptr;
    level.Begin();
    // The locked block still stops the line at the same point, but the colour changes and the
    // cross takes the place of the signal.
    if (block && c.lockLanding) block->ToggleLandableLock(true, nullptr);
    player.movement->ChangeDirection(Vector3::right());
    level.Step(2);

    EXPECT_EQ(LineShown(player), c.lineShown);
    // The signal is switched through its renderer and the cross through its whole object, so the
    // two are asked differently.
    EXPECT_EQ(player.signal->enabled(), c.signalShown);
    EXPECT_EQ(player.cross->gameObject().activeSelf(), c.crossShown);
    if (!c.lineShown) return;
    EXPECT_EQ(LineColor(player), c.color);
    EXPECT_EQ(player.line->GetPosition(0), Vector3(0.7f, 0, 0));
    // The line starts 0.7 from the player's centre and stops as far short of the block's: 4 - 0.7
    // = 3.3. With nothing ahead it ends at 10.3, a length of 9.6.
    EXPECT_EQ(player.line->GetPosition(1), c.lineEnd);
    for (LineRenderer* shape : {player.signal, player.cross}) {
        // Leaves out a shape that the case does not show, as its position carries no meaning then.
        // For NothingAhead both are skipped.
        if (shape == player.signal ? !c.signalShown : !c.crossShown) continue;
        // The shape sits 0.1 beyond the line's end, at x = 3.4 for a line that ends at 3.3.
        EXPECT_EQ(shape->transform().position(), c.lineEnd + Vector3(0.1f, 0, 0));
        EXPECT_EQ(shape->transform().forward(), Vector3::right());
    }
}

// The name of each case becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Pointing,
    ::testing::Values(
        PointingCase{"BlockAgainstTheFace", Vector3(1, 0, 0), false, false, false, false, {}, {}},
        PointingCase{"LandableBlock", Vector3(4, 0, 0), false, true, true, false, PlayerDirectionIndicator::LandableColor,
                     {3.3f, 0, 0}},
        PointingCase{"LandingLocked", Vector3(4, 0, 0), true, true, false, true,
                     PlayerDirectionIndicator::NotLandableColor, {3.3f, 0, 0}},
        PointingCase{"NothingAhead", std::nullopt, false, true, false, false, PlayerDirectionIndicator::NotLandableColor,
                     {10.3f, 0, 0}}),
    [](const ::testing::TestParamInfo<PointingCase>& p) { return std::string(p.param.name); });

TEST(DirectionIndicator, StaysHiddenUntilShownAndGoesWithTheFocus) {
    PlayerLevel level;
    PlayerParts player = level.AddFullPlayer({0, 0, 0});
    level.AddBlock({0, 0, 4});
    level.Begin();
    level.Step();
    ASSERT_TRUE(LineShown(player));
    ASSERT_TRUE(player.signal->enabled());

    player.indicator->Hide();
    // Several frames pass to show that the update in each frame does not bring the line back.
    level.Step(5);
    EXPECT_FALSE(LineShown(player));
    EXPECT_FALSE(player.signal->enabled());
    EXPECT_FALSE(player.cross->gameObject().activeSelf());
    player.indicator->Show();
    level.Step();
    EXPECT_TRUE(LineShown(player));
    EXPECT_TRUE(player.signal->enabled());

    player.player->ToggleFocus(false, false);
    EXPECT_FALSE(player.indicator->gameObject().activeSelf());
}

struct RefusalCase {
    const char* name;
    std::optional<Vector3> block;
    bool refused;
};

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

// Space on a red line: nothing stops the player that way, so the move is refused and the line
// shakes across itself for a moment.
TEST_P(Refusal, AMoveThatCannotLandShakesTheLineAndRecordsNothing) {
    const RefusalCase& c = GetParam();
    PlayerLevel level;
    PlayerParts player = level.AddFullPlayer({0, 0, 0});
    if (c.block) level.AddBlock(*c.block);
    level.Begin();
    int refusals = 0;
    ScopedConnection listen = player.movement->OnMoveRefused.Connect([&] { ++refusals; });
    player.movement->ChangeDirection(Vector3::right());
    level.Step(2);

    player.movement->MoveToCurrentPotentialLandable();
    // Largest distance of the line's end from the x axis. The line points along x, so y and z are
    // 0 without a shake. The maximum over ten frames is taken because a swaying line may pass
    // through the middle in any single one.
    float largestSway = 0.0f;
    for (int frame = 0; frame < 10; ++frame) {
        level.Step();
        const Vector3 end = player.line->GetPosition(1);
        if (LineShown(player)) largestSway = Mathf::Max(largestSway, Vector2(end.y, end.z).magnitude());
    }
    EXPECT_EQ(refusals, c.refused ? 1 : 0);
    EXPECT_EQ(largestSway > 0.02f, c.refused);
    // Neither a refused move nor a bump against a neighbour leaves anything to undo.
    EXPECT_TRUE(ActionManager::PlayerEvents.empty());
    if (!c.refused) return;
    level.Advance(0.5);
    EXPECT_EQ(player.line->GetPosition(0), Vector3(0.7f, 0, 0)) << "the shake dies away";
}

INSTANTIATE_TEST_SUITE_P(Cases, Refusal,
                         ::testing::Values(RefusalCase{"NothingInTheWay", std::nullopt, true},
                                           RefusalCase{"AnAdjacentBlockIsBumpedInstead", Vector3(1, 0, 0), false}),
                         [](const ::testing::TestParamInfo<RefusalCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace jorvel::test
