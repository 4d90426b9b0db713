/*
 * Follows a swipe from finger travel to player move: pixels become meters, the longer axis and the
 * distance pick a direction, a direction without a landing place may give way to its partner, and
 * the lift performs the move. The first suites call the checker's steps directly with only an
 * engine running, while the later ones drive whole levels with simulated touches. Those also cover
 * what happens along the way: mirrored swipes when the camera looks up, the direction indicator
 * and the haptic ticks. A direction is chosen again as the finger moves, but nothing moves until
 * it is lifted.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/Haptics.h"
#include "game/camera/Perspective.h"
#include "tests/game/player/PlayerLevel.h"

namespace jorvel::test {
namespace {

using Swipe = TouchInputPlayerChecker::SwipeDirection;

// 2400 x 1080 at 400 dpi: a centimetre is 157.5 pixels; the triggers are about 4.6 mm and 13.7 mm.
constexpr float kPixelsPerCentimetre = 400.0f / 2.54f;
void PhoneScreen() { Screen::Set(2400, 1080, 400.0f); }

struct TriggerCase {
    int width, height;
    float dpi;
    float normalMeters;
    float altMeters;
};

class TriggerDistances : public ::testing::TestWithParam<TriggerCase> {};

// The screen is set after the checker exists, so the distances must follow the current screen and
// not one remembered from creation.
TEST_P(TriggerDistances, AreShareOfTheLongerSideInMetersCapped) {
    const TriggerCase& c = GetParam();
    Engine engine;
    TouchInputPlayerChecker& checker = GameObject::Create("Touch").AddComponent<TouchInputPlayerChecker>();
    Screen::Set(c.width, c.height, c.dpi);
    EXPECT_NEAR(checker.NormalMoveTriggerMeter(), c.normalMeters, 1e-5f);
    EXPECT_NEAR(checker.AltMoveTriggerMeter(), c.altMeters, 1e-5f);
}

// The triggers are 3 and 9 percent of the longer side. 2400 pixels at 400 dpi are 0.1524 m, giving
// 0.004572 and 0.013716. The last screen is 1.016 m wide and would give 0.030 and 0.091, so the
// caps of 0.02 and 0.05 apply.
INSTANTIATE_TEST_SUITE_P(Screens, TriggerDistances,
                         ::testing::Values(TriggerCase{2400, 1080, 400.0f, 0.004572f, 0.013716f},
                                           TriggerCase{720, 1280, 96.0f, 0.010160f, 0.030480f},
                                           TriggerCase{3840, 2160, 96.0f, 0.02f, 0.05f}));

struct ClassifyCase {
    const char* name;
    // Meters, or multiples of the triggers when inTriggers is set (x of the normal one, y as named).
    Vector2 swipe;
    bool inTriggers;
    // Chooses which trigger the swipe is multiplied by; read only when inTriggers is set.
    bool altTrigger;
    Swipe expected;
};

class Classification : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(Classification, PicksTheLongerAxisThenTheDistance) {
    const ClassifyCase& c = GetParam();
    Engine engine;
    TouchInputPlayerChecker& checker = GameObject::Create("Touch").AddComponent<TouchInputPlayerChecker>();
    PhoneScreen();
    Vector2 swipe = c.swipe;
    // Scaling by the checker's own value lands exactly on the trigger, which a rounded constant
    // could miss.
    if (c.inTriggers) {
        const float unit = c.altTrigger ? checker.AltMoveTriggerMeter() : checker.NormalMoveTriggerMeter();
        swipe = swipe * unit;
    }
    EXPECT_EQ(checker.GetSwipeDirectionFromTouch(swipe), c.expected);
}

// Vertical swipes have two bands: 0.01 m lies between 0.0046 and 0.0137 and means forward, 0.02 is
// past both and means up. Sideways has one band, so 3 cm is still left. Equal axes count as
// vertical. A swipe must exceed a trigger to pass it; at exactly the alt trigger it stays forward.
INSTANTIATE_TEST_SUITE_P(
    Cases, Classification,
    ::testing::Values(ClassifyCase{"OneCentimetreUpIsForward", {0.0f, 0.01f}, false, false, Swipe::Forward},
                      ClassifyCase{"TwoCentimetresUpIsUp", {0.0f, 0.02f}, false, false, Swipe::Up},
                      ClassifyCase{"OneCentimetreDownIsBack", {0.0f, -0.01f}, false, false, Swipe::Backward},
                      ClassifyCase{"TwoCentimetresDownIsDown", {0.0f, -0.02f}, false, false, Swipe::Down},
                      ClassifyCase{"Right", {0.01f, 0.002f}, false, false, Swipe::Right},
                      ClassifyCase{"Left", {-0.03f, 0.02f}, false, false, Swipe::Left},
                      ClassifyCase{"TooShort", {0.003f, -0.004f}, false, false, Swipe::None},
                      ClassifyCase{"DiagonalCountsAsVertical", {0.006f, 0.006f}, false, false, Swipe::Forward},
                      ClassifyCase{"LongDiagonalIsUp", {-0.02f, 0.02f}, false, false, Swipe::Up},
                      ClassifyCase{"ExactlyTheTriggerSideways", {1.0f, 0.0f}, true, false, Swipe::None},
                      ClassifyCase{"JustPastTheTriggerSideways", {-1.001f, 0.0f}, true, false, Swipe::Left},
                      ClassifyCase{"ExactlyTheTriggerDown", {0.0f, -1.0f}, true, false, Swipe::None},
                      ClassifyCase{"ExactlyTheAltTriggerUp", {0.0f, 1.0f}, true, true, Swipe::Forward},
                      ClassifyCase{"JustPastTheAltTriggerDown", {0.0f, -1.001f}, true, true, Swipe::Down}),
    [](const ::testing::TestParamInfo<ClassifyCase>& p) { return std::string(p.param.name); });

struct PartnerCase {
    const char* name;
    // Placed around a player at the origin; a swipe lands when a block ahead stops the slide after
    // at least one free cell.
    std::vector<Vector3> blocks;
    Swipe raw;
    Swipe chosen;
};

class Partners : public ::testing::TestWithParam<PartnerCase> {};

TEST_P(Partners, ASwipeWithoutLandingTakesItsPartnerIfThatLands) {
    const PartnerCase& c = GetParam();
    PlayerLevel level;
    level.AddFullPlayer({0, 0, 0});
    for (Vector3 block : c.blocks) level.AddBlock(block);
    level.Begin();
    level.Step();
    EXPECT_EQ(level.playerChecker->GetOptimalSwipeDirection(c.raw), c.chosen);
}

// Forward pairs with up and back with down. With a block only at height 3, forward finds nothing
// to stop at and becomes up. If neither lands, the raw swipe is kept so the player still gets a
// direction. In the last case the block at z = 1 touches the player and leaves no room to move, so
// up towards height 4 wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, Partners,
    ::testing::Values(PartnerCase{"ForwardBecomesUp", {{0, 3, 0}}, Swipe::Forward, Swipe::Up},
                      PartnerCase{"UpBecomesForward", {{0, 0, 3}}, Swipe::Up, Swipe::Forward},
                      PartnerCase{"BackBecomesDown", {{0, -3, 0}}, Swipe::Backward, Swipe::Down},
                      PartnerCase{"DownBecomesBack", {{0, 0, -3}}, Swipe::Down, Swipe::Backward},
                      PartnerCase{"LandableStays", {{0, 0, 3}, {0, 3, 0}}, Swipe::Forward, Swipe::Forward},
                      PartnerCase{"NeitherLandsStays", {{4, 0, 0}}, Swipe::Up, Swipe::Up},
                      PartnerCase{"SidewaysHasNoPartner", {{0, 3, 0}}, Swipe::Right, Swipe::Right},
                      PartnerCase{"AdjacentDoesNotLand", {{0, 0, 1}, {0, 4, 0}}, Swipe::Forward, Swipe::Up}),
    [](const ::testing::TestParamInfo<PartnerCase>& p) { return std::string(p.param.name); });

struct FlipCase {
    const char* name;
    // Degrees from 0 to 360, so 350 looks up by 10 and 300 by 60.
    float pitch;
    float centimetresUp;
    Vector3 requested;
};

class VerticalFlip : public ::testing::TestWithParam<FlipCase> {};

// Looking up from below by more than 20°, vertical swipes are mirrored and so are up and down.
TEST_P(VerticalFlip, MirrorsVerticalSwipesWhileTheCameraLooksUp) {
    const FlipCase& c = GetParam();
    PlayerLevel level(c.pitch);
    PhoneScreen();
    PlayerParts player = level.AddFullPlayer({0, 0, 0});
    level.Begin();
    // Points the player in a direction no case expects. It comes before the listener is connected,
    // so anything it raises stays out of the list.
    player.movement->ChangeDirection(Vector3::left());
    std::vector<Vector3> requested;
    ScopedConnection listen = level.hub->OnDirectionInput.Connect([&](Vector3 d) { requested.push_back(d); });

    // On the right half of the 2400-pixel screen, because a finger on the left would orbit the
    // camera.
    const Vector2 start(1800, 300);
    level.TouchDown(1, start);
    level.Step();
    level.TouchMove(1, start + Vector2(0, c.centimetresUp * kPixelsPerCentimetre));
    level.Step();
    ASSERT_FALSE(requested.empty());
    // Only the last request counts, as the frames before the move may have asked for something
    // else.
    EXPECT_EQ(requested.back(), c.requested);
}

// 350 is within the 20 degree allowance, so nothing is mirrored. At 300 a short swipe up turns
// into back. A long one is mirrored twice, first to down and then back to up, so the longest
// swipes keep their meaning on screen.
INSTANTIATE_TEST_SUITE_P(Pitches, VerticalFlip,
                         ::testing::Values(FlipCase{"LevelShortUpIsForward", 30.0f, 1.0f, {0, 0, 1}},
                                           FlipCase{"LevelLongUpIsUp", 30.0f, 2.0f, {0, 1, 0}},
                                           FlipCase{"SlightlyUpIsNotFlipped", 350.0f, 1.0f, {0, 0, 1}},
                                           FlipCase{"FromBelowShortUpIsBack", 300.0f, 1.0f, {0, 0, -1}},
                                           FlipCase{"FromBelowLongUpIsStillUp", 300.0f, 2.0f, {0, 1, 0}},
                                           FlipCase{"FromBelowLongDownIsStillDown", 300.0f, -2.0f, {0, -1, 0}}),
                         [](const ::testing::TestParamInfo<FlipCase>& p) { return std::string(p.param.name); });

TEST(TouchSwipe, LiftingTheFingerMovesTheFocusedPlayerInTheSwipedDirection) {
    PlayerLevel level;
    PlayerParts player = level.AddFullPlayer({0, 0, 0});
    level.AddBlock({4, 0, 0});
    level.Begin();
    level.Advance(0.2);  // the hub refuses moves for a moment after it starts

    level.TouchDown(1, {900, 300});
    level.Step();
    // 60 pixels are 4.7 percent of the 1280-pixel side, past the 3 percent trigger, and the 10
    // vertical pixels lose to the longer axis.
    level.TouchMove(1, {960, 310});
    level.Step();
    // The direction is already chosen while the finger is down, which lets the player see it
    // before committing.
    EXPECT_EQ(player.movement->CurrentChosenDirection(), Vector3::right());
    EXPECT_EQ(level.playerChecker->_optimalActiveSwipeDirection, Swipe::Right);
    level.TouchUp(1, {960, 310});
    // Gives the lift time to be handled, after which the stored swipe must be cleared or it would
    // leak into the next touch.
    level.Step(3);
    EXPECT_EQ(level.playerChecker->_inputActiveSwipeDirection, Swipe::None);
    level.Settle();
    // The block at 4 stops the slide one cell earlier, and the whole swipe counts as one player
    // event.
    EXPECT_EQ(player.position(), Vector3(3, 0, 0));
    EXPECT_EQ(ActionManager::PlayerEvents.size(), 1u);
}

TEST(TouchSwipe, ASwipeDrawnBackToItsStartMakesNoMove) {
    PlayerLevel level;
    PlayerParts player = level.AddFullPlayer({0, 0, 0});
    level.AddBlock({4, 0, 0});
    level.Begin();
    level.Advance(0.2);

    level.TouchDown(1, {900, 300});
    level.Step();
    level.TouchMove(1, {960, 300});
    level.Step();
    // Distance is measured from where the finger went down, so only 5 pixels remain and the
    // direction chosen at 60 is withdrawn. This is how a swipe is cancelled.
    level.TouchMove(1, {905, 300});
    level.Step();
    EXPECT_EQ(player.movement->CurrentChosenDirection(), Vector3::zero());
    level.TouchUp(1, {905, 300});
    level.Settle();
    EXPECT_EQ(player.position(), Vector3::zero());
    EXPECT_TRUE(ActionManager::PlayerEvents.empty());
}

class IndicatorOnPhones : public ::testing::TestWithParam<bool> {};

// On phones the indicator shows only while a swipe has chosen a direction; elsewhere it is always up.
TEST_P(IndicatorOnPhones, ShowsShortlyAfterASwipeChoosesAndHidesAfterTheLift) {
    const bool phone = GetParam();
    PlayerLevel level;
    PlayerParts player = level.AddFullPlayer({0, 0, 0});
    level.AddBlock({4, 0, 0});
    // Set before Begin so that the platform is in force from the level's first frame.
    if (phone) Application::SimulatePlatform(RuntimePlatform::Android);
    level.Begin();
    level.Advance(0.2);
    // Starts both platforms from hidden. On desktop it then stays hidden through every check,
    // which shows that swiping leaves it alone there.
    player.indicator->Hide();

    level.TouchDown(1, {900, 300});
    level.Step();
    level.TouchMove(1, {960, 300});
    level.Step();
    // The indicator waits a little after the choice, so a passing swipe doesn't make it flicker;
    // 0.06 seconds later it is up on phones.
    EXPECT_FALSE(player.indicator->_isActive);
    level.Advance(0.06);
    EXPECT_EQ(player.indicator->_isActive, phone);

    level.TouchUp(1, {960, 300});
    level.Step(2);
    // Hiding is delayed as well: two frames after the lift it is still up, and 0.06 seconds later
    // it is gone.
    EXPECT_EQ(player.indicator->_isActive, phone);
    level.Advance(0.06);
    EXPECT_FALSE(player.indicator->_isActive);
    level.Settle();
    EXPECT_EQ(player.position(), Vector3(3, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Platforms, IndicatorOnPhones, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Phone" : "Desktop"; });

struct HapticCase {
    const char* name;
    Swipe swipe;
    bool flat;
    // Intensity, then sharpness; empty when no tick may play.
    std::optional<std::pair<float, float>> played;
};

class Haptic : public ::testing::TestWithParam<HapticCase> {};

TEST_P(Haptic, TicksHarderSidewaysThanForVerticalMovesIn3D) {
    const HapticCase& c = GetParam();
    Engine engine;
    TouchInputPlayerChecker& checker = GameObject::Create("Touch").AddComponent<TouchInputPlayerChecker>();
    // Without support nothing is played, so this has to come before the call under test.
    Haptics::SimulateSupport(true);
    Perspective::Change(c.flat ? Perspective::Mode::TwoDimensional : Perspective::Mode::ThreeDimensional);
    checker.PlayHapticFromNewDirection(c.swipe);
    ASSERT_EQ(Haptics::playedCount(), c.played ? 1 : 0);
    // With no tick there is no last intensity or sharpness to compare.
    if (!c.played) return;
    EXPECT_EQ(Haptics::lastIntensity(), c.played->first);
    EXPECT_EQ(Haptics::lastSharpness(), c.played->second);
}

// Up and down in 3D get 0.5 and 0.5, a duller tick than the 0.4 and 1.0 of the other directions.
// In 2D up feels like the rest, so the mode matters as well as the direction.
INSTANTIATE_TEST_SUITE_P(
    Cases, Haptic,
    ::testing::Values(HapticCase{"Forward", Swipe::Forward, false, std::pair{0.4f, 1.0f}},
                      HapticCase{"Left", Swipe::Left, false, std::pair{0.4f, 1.0f}},
                      HapticCase{"UpIn3D", Swipe::Up, false, std::pair{0.5f, 0.5f}},
                      HapticCase{"DownIn3D", Swipe::Down, false, std::pair{0.5f, 0.5f}},
                      HapticCase{"UpIn2D", Swipe::Up, true, std::pair{0.4f, 1.0f}},
                      HapticCase{"None", Swipe::None, false, std::nullopt}),
    [](const ::testing::TestParamInfo<HapticCase>& p) { return std::string(p.param.name); });

TEST(TouchSwipe, NoTickWithoutHapticsAndOneTickPerChosenDirection) {
    PlayerLevel level;
    level.AddFullPlayer({0, 0, 0});
    level.Begin();
    level.TouchDown(1, {900, 300});
    level.Step();
    level.TouchMove(1, {960, 300});
    level.Step();
    // A direction was chosen, but the device reports no haptics yet.
    EXPECT_EQ(Haptics::playedCount(), 0);

    // Switched on in mid-swipe; the direction already chosen is not ticked afterwards.
    Haptics::SimulateSupport(true);
    // The finger stays down, so each move is measured from (900, 300). 60 and 70 pixels up are
    // both forward and give one tick. 200 pixels are 15.6 percent of the longer side, past the 9
    // percent trigger, so up gives the second.
    level.TouchMove(1, {900, 360});  // forward
    level.Step();
    level.TouchMove(1, {900, 370});  // still forward
    level.Step();
    level.TouchMove(1, {900, 500});  // up
    level.Step();
    EXPECT_EQ(Haptics::playedCount(), 2);
    // The last tick was the one for up in 3D, which tells it apart from a repeated forward tick at
    // 0.4.
    EXPECT_EQ(Haptics::lastIntensity(), 0.5f);
}

}  // namespace
}  // namespace jorvel::test
