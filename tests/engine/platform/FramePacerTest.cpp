#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

namespace jorvel {
namespace {

constexpr double interval = 1.0 / 60.0;

// Runs frames that each take `busy` seconds of work and swap, starting when the pacer says;
// returns the start of the frame after them.
double RunFrames(FramePacer& pacer, int frames, double busy, bool vSync, double start = 10.0) {
    for (int i = 0; i < frames; ++i) start = pacer.Next(start, start + busy, vSync);
    return start;
}

TEST(FramePacer, WithoutVerticalSyncQuickFramesStartOneIntervalApart) {
    FramePacer pacer;
    pacer.SetRate(60.0);
    double first = RunFrames(pacer, 1, 0.002, false);
    double later = RunFrames(pacer, 60, 0.002, false, first);
    EXPECT_NEAR(later - first, 60 * interval, 1e-9);
}

TEST(FramePacer, SlowFramesAreNotHeldBackAndAFrameFarBehindStartsOver) {
    FramePacer pacer;
    pacer.SetRate(60.0);
    double start = RunFrames(pacer, 5, 0.002, false);
    EXPECT_DOUBLE_EQ(pacer.Next(start, start + 0.03, false), start + 0.03) << "late: at once";
    double behind = start + 0.03;
    // A hitch of a second: the next frames are paced from after it, not hurried to catch up.
    double afterHitch = pacer.Next(behind, behind + 1.0, false);
    EXPECT_DOUBLE_EQ(afterHitch, behind + 1.0);
    EXPECT_NEAR(pacer.Next(afterHitch, afterHitch + 0.002, false), afterHitch + interval, 1e-9);
}

TEST(FramePacer, VerticalSyncThatWaitsIsLeftToPaceAndOneThatDoesNotIsPaced) {
    FramePacer waiting;
    waiting.SetRate(60.0);
    double start = RunFrames(waiting, 100, interval, true);
    EXPECT_TRUE(waiting.swapsWait());
    EXPECT_DOUBLE_EQ(waiting.Next(start, start + interval, true), start + interval);

    FramePacer returning;
    returning.SetRate(60.0);
    start = RunFrames(returning, 100, 0.003, true);
    EXPECT_FALSE(returning.swapsWait());
    EXPECT_NEAR(returning.Next(start, start + 0.003, true), start + interval, 1e-9);
}

TEST(FramePacer, NoRateNoPacing) {
    FramePacer pacer;
    pacer.SetRate(0.0);
    EXPECT_DOUBLE_EQ(pacer.Next(1.0, 1.001, false), 1.001);
}

}  // namespace
}  // namespace jorvel
