/*
 * Checks the touch helper's measurements, its memory of lifted fingers and its tests for touches
 * that start together, lie on one side or stay still. The fixture hands finished touches straight
 * to the helper, which stamps them with the engine's current time, so tests age them by advancing
 * the engine. Screen size and density are global and feed nearly every result, so each test
 * depends on the last Screen::Set.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "game/input/TouchExtensions.h"
#include "game/input/TouchInputHelper.h"

namespace jorvel::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

Touch TouchAt(Vector2 start, Vector2 now) {
    Touch touch;
    touch.startScreenPosition = start;
    touch.screenPosition = now;
    return touch;
}

class TouchHelperFixture : public ::testing::Test {
protected:
    TouchHelperFixture() : helper(GameObject::Create("Touch").AddComponent<TouchInputHelper>()) {
        // Makes the longer side 2000, which gives the column tests round numbers.
        Screen::Set(2000, 1000, 96.0f);
        engine.Step(kFrame);
    }

    // A finger lifted now at x after being down for `duration` seconds.
    void Lift(int id, float x, double duration = 0.1, float y = 300.0f) {
        Touch touch;
        touch.touchId = id;
        // The start is set back from the current time, so the duration is exact without simulating
        // the hold.
        touch.startTime = TouchInputHelper::Now() - duration;
        touch.startScreenPosition = touch.screenPosition = {x, y};
        helper.StoreEndedTouch(touch);
    }

    // Keeps the order, so comparisons check which touches came back and in what sequence.
    static std::vector<float> Xs(const std::vector<Touch>& touches) {
        std::vector<float> xs;
        for (const Touch& t : touches) xs.push_back(t.screenPosition.x);
        return xs;
    }

    // Declared before helper because members are built in that order, and helper's initialiser
    // creates a game object that should find the engine running.
    Engine engine;
    TouchInputHelper& helper;
};

struct MeasureCase {
    int width, height;
    float dpi;
    float pixels;
    float meters;
    float ratio;
};

class ScreenMeasures : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(ScreenMeasures, MetersFromTheDensityAndRatiosOfTheLongerSide) {
    const MeasureCase& c = GetParam();
    Engine engine;
    Screen::Set(c.width, c.height, c.dpi);
    EXPECT_NEAR(TouchInputHelper::PixelsToMeters(c.pixels), c.meters, 1e-6f);
    EXPECT_NEAR(TouchInputHelper::GetTouchRatio(c.pixels), c.ratio, 1e-6f);
    // The vector form converts each axis by itself and keeps the sign, so a downward distance
    // stays negative.
    const Vector2 both = TouchInputHelper::PixelsToMeters(Vector2(c.pixels, -2.0f * c.pixels));
    EXPECT_NEAR(both.y, -2.0f * c.meters, 1e-6f);
}

// 400 pixels at 400 dpi are one inch, 0.0254 m, and 400/2400 is a sixth. The portrait case divides
// by its height, 96/1280 = 0.075, because the ratio follows the longer side and not the width.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenMeasures,
                         ::testing::Values(MeasureCase{2400, 1080, 400.0f, 400.0f, 0.0254f, 1.0f / 6.0f},
                                           MeasureCase{720, 1280, 96.0f, 96.0f, 0.0254f, 0.075f},
                                           // No density reported: read as a 96 dpi monitor, not as infinity.
                                           MeasureCase{1280, 720, 0.0f, 96.0f, 0.0254f, 0.075f}));

struct EndedCase {
    const char* name;
    struct Lifted {
        int id;
        float x;
    };
    // In order of lifting, which decides the survivor among duplicates.
    std::vector<Lifted> lifted;
    bool unique;
    std::vector<float> expectedXs;
};

// Takes the parameter interface alone, since TestWithParam would add a second ::testing::Test base
// beside the fixture's.
class EndedTouchQuery : public TouchHelperFixture, public ::testing::WithParamInterface<EndedCase> {};

// The screen's longer side is 2000 pixels, so a column is 100 pixels wide.
TEST_P(EndedTouchQuery, UniqueKeepsTheFirstTouchOfEachFingerAndOfEachColumn) {
    for (const auto& lifted : GetParam().lifted) Lift(lifted.id, lifted.x);
    // Both limits are far wider than these touches need, so only the uniqueness rule can drop one.
    EXPECT_EQ(Xs(helper.GetAllTouchesEndedWithinDuration(1.0, 1.0, GetParam().unique)), GetParam().expectedXs);
}

// Touches at 1010 and 1012 give 10.1 and 10.12 columns, both rounding to 10. A tie goes to the
// even number: 1050 is 10.5 and becomes 10, clashing with 1000, while 1150 is 11.5 and becomes 12,
// so it is kept. In the first case the columns differ but the finger is the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndedTouchQuery,
    ::testing::Values(EndedCase{"SameFingerKeepsTheOlder", {{1, 100}, {1, 900}}, true, {100}},
                      EndedCase{"SameColumnCountsOnce", {{1, 1010}, {2, 1012}}, true, {1010}},
                      EndedCase{"HalfColumnRoundsToEven", {{1, 1050}, {2, 1000}}, true, {1050}},
                      EndedCase{"HalfColumnRoundsUpToEven", {{1, 1050}, {2, 1150}}, true, {1050, 1150}},
                      EndedCase{"NotUniqueKeepsAll", {{1, 1010}, {1, 1012}, {2, 1014}}, false, {1010, 1012, 1014}}),
    [](const ::testing::TestParamInfo<EndedCase>& p) { return std::string(p.param.name); });

TEST_F(TouchHelperFixture, EndedTouchesAreFilteredByAgeAndDurationAndForgottenAfterTwoSeconds) {
    Lift(1, 100, 0.3);
    Lift(2, 500, 0.1);
    engine.Advance(0.3, 60.0);
    Lift(3, 900, 0.1);
    // The first limit is the time since the lift and the second how long the finger was down.
    // Fingers 1 and 2 were lifted 0.3 seconds ago, so 0.2 leaves only finger 3.
    EXPECT_EQ(Xs(helper.GetAllTouchesEndedWithinDuration(0.2, 0.25, false)), (std::vector<float>{900}));
    // All three are recent enough now, but finger 1 was down for 0.3 seconds, over the 0.25
    // allowed.
    EXPECT_EQ(Xs(helper.GetAllTouchesEndedWithinDuration(0.5, 0.25, false)), (std::vector<float>{500, 900}));
    EXPECT_EQ(Xs(helper.GetAllTouchesEndedWithinDuration(0.5, 0.5, false)), (std::vector<float>{100, 500, 900}));

    // The first two are now 1.95 seconds old and just remembered; another 0.1 takes them to 2.05
    // and they go, while finger 3 is at 1.75.
    engine.Advance(1.65, 60.0);
    EXPECT_EQ(helper.EndedTouches().size(), 3u);
    engine.Advance(0.1, 60.0);
    ASSERT_EQ(helper.EndedTouches().size(), 1u);
    EXPECT_EQ(helper.EndedTouches()[0].Touch.touchId, 3);
    EXPECT_NEAR(helper.EndedTouches()[0].DurationInSeconds(), 0.1, 1e-6);
}

struct StartCase {
    std::vector<double> startTimes;
    bool together;
};

class StartedTogether : public TouchHelperFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartedTogether, WithinAQuarterSecond) {
    std::vector<Touch> touches;
    for (double start : GetParam().startTimes) {
        Touch touch;
        touch.startTime = start;
        touches.push_back(touch);
    }
    EXPECT_EQ(helper.TouchesStartedTheSameTime(touches), GetParam().together);
}

// None or one touch counts as together, and exactly 0.25 seconds still does. Order doesn't matter,
// as 1.3 before 1.0 shows. The last case has gaps of 0.1 and 0.2 but spans 0.3, so the whole
// spread is measured and not the step between neighbours.
INSTANTIATE_TEST_SUITE_P(Cases, StartedTogether,
                         ::testing::Values(StartCase{{}, true}, StartCase{{1.0}, true}, StartCase{{1.0, 1.25}, true},
                                           StartCase{{1.3, 1.0}, false}, StartCase{{1.0, 1.1, 1.3}, false}));

TEST_F(TouchHelperFixture, SidesSplitAtHalfTheWidthAndStillnessAtFivePercent) {
    // An odd width puts the middle at 640.5, which tests the boundary itself: a touch exactly on
    // it belongs to the right side, so no touch is on both.
    Screen::Set(1281, 720, 96.0f);
    std::vector<Touch> touches;
    for (float x : {0.0f, 640.0f, 640.5f, 1280.0f}) touches.push_back(TouchAt({x, 10.0f}, {x, 10.0f}));
    EXPECT_EQ(Xs(TouchInputHelper::GetTouchesOnLeftSideOfScreen(touches)), (std::vector<float>{0.0f, 640.0f}));
    EXPECT_EQ(Xs(TouchInputHelper::GetTouchesOnRightSideOfScreen(touches)), (std::vector<float>{640.5f, 1280.0f}));

    Screen::Set(1280, 720, 96.0f);
    // Five percent of 1280 is 64 pixels, and only more than that is movement. The finger travels
    // vertically yet is measured against the width, the longer side; against the height, 36 pixels
    // would already be too far.
    const Touch still = TouchAt({100, 100}, {100, 164});
    const Touch moved = TouchAt({100, 100}, {100, 165});
    EXPECT_FALSE(helper.TouchHasMovedSinceStart(still));
    EXPECT_TRUE(helper.TouchHasMovedSinceStart(moved));
    EXPECT_EQ(TouchExtensions::TotalDistance(moved), Vector2(0, 65));
    EXPECT_NEAR(TouchExtensions::TotalDistanceRatio(moved).y, 65.0f / 1280.0f, 1e-6f);
}

}  // namespace
}  // namespace jorvel::test
