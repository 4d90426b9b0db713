/*
 * Checks the arithmetic that turns mixer-style settings into EFX parameters, with no audio device
 * involved. Levels in millibels become linear gains, cutoff frequencies become a high-frequency
 * gain, and a whole ReverbSettings becomes an EaxReverbProperties. The reverb cases build on the
 * millibel rule, so a change to that curve shows up in both. Out-of-range and NaN inputs are
 * covered too, because each conversion must still give a usable value.
 */
#include "engine/audio/EfxConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace jorvel {
namespace {

// A millibel is a hundredth of a decibel, so gain is 10^(mB / 2000): -2000 gives 10^-1 = 0.1 and
// -600 gives 10^-0.3, about 0.501.
TEST(EfxConversion, MillibelsBecomeLinearGains) {
    EXPECT_FLOAT_EQ(EfxConversion::MillibelsToGain(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(EfxConversion::MillibelsToGain(-2000.0f), 0.1f);
    EXPECT_NEAR(EfxConversion::MillibelsToGain(-600.0f), 0.501f, 0.001f);
    EXPECT_NEAR(EfxConversion::MillibelsToGain(-10000.0f), 1e-5f, 1e-7f);
}

TEST(EfxConversion, LowPassIsOpenAtTheTopAndMuffledLow) {
    struct Case {
        float cutoff;
        float lo, hi;
    };
    // Equal bounds demand exactly 1, so the filter is fully open from 22000 up; the wider bounds
    // leave room for the shape of the curve. A negative cutoff has to behave like zero.
    const Case cases[] = {
        {30000.0f, 1.0f, 1.0f}, {22000.0f, 1.0f, 1.0f}, {11500.0f, 0.9f, 0.97f},
        {1000.0f, 0.18f, 0.22f}, {500.0f, 0.09f, 0.11f}, {0.0f, 0.0f, 0.01f}, {-50.0f, 0.0f, 0.01f},
    };
    for (const Case& c : cases) {
        const float gain = EfxConversion::LowPassGainHF(c.cutoff);
        EXPECT_GE(gain, c.lo) << c.cutoff;
        EXPECT_LE(gain, c.hi) << c.cutoff;
    }
    // Starting at zero makes the first sample prove a positive gain. The cutoffs grow by half each
    // time, ending near 14779, below the flat open part where a strict increase would fail.
    float previous = 0.0f;
    for (float cutoff = 10.0f; cutoff <= 22000.0f; cutoff *= 1.5f) {
        const float gain = EfxConversion::LowPassGainHF(cutoff);
        EXPECT_GT(gain, previous) << cutoff;
        previous = gain;
    }
    // A NaN cutoff leaves the sound unfiltered rather than silencing it.
    EXPECT_FLOAT_EQ(EfxConversion::LowPassGainHF(std::numeric_limits<float>::quiet_NaN()), 1.0f);
}

TEST(EfxConversion, ReverbSettingsMapOntoEaxUnits) {
    ReverbSettings psychotic;
    psychotic.dryLevel = 0;
    psychotic.room = -1000;
    psychotic.roomHF = -151;
    psychotic.roomLF = 0;
    psychotic.decayTime = 7.56f;
    psychotic.decayHFRatio = 0.91f;
    psychotic.reflectionLevel = -626;
    psychotic.reflectionDelay = 0;
    psychotic.reverbLevel = 774;
    psychotic.reverbDelay = 0.03f;
    psychotic.hfReference = 5000;
    psychotic.lfReference = 250;
    psychotic.diffusion = 100;
    psychotic.density = 100;

    // Levels follow the millibel curve: room -1000 gives 10^-0.5 = 0.3162 and reverbLevel 774
    // gives 10^0.387 = 2.4378. Times, ratios and frequencies pass through unchanged, while
    // diffusion and density go from percent to a fraction.
    const EaxReverbProperties p = EfxConversion::Reverb(psychotic);
    EXPECT_FLOAT_EQ(p.dryGain, 1.0f);
    EXPECT_NEAR(p.gain, 0.3162f, 1e-4f);
    EXPECT_NEAR(p.gainHF, 0.8404f, 1e-4f);
    EXPECT_FLOAT_EQ(p.gainLF, 1.0f);
    EXPECT_FLOAT_EQ(p.decayTime, 7.56f);
    EXPECT_FLOAT_EQ(p.decayHFRatio, 0.91f);
    EXPECT_NEAR(p.reflectionsGain, 0.4864f, 1e-4f);
    EXPECT_FLOAT_EQ(p.reflectionsDelay, 0.0f);
    EXPECT_NEAR(p.lateReverbGain, 2.4378f, 1e-4f);
    EXPECT_FLOAT_EQ(p.lateReverbDelay, 0.03f);
    EXPECT_FLOAT_EQ(p.hfReference, 5000.0f);
    EXPECT_FLOAT_EQ(p.lfReference, 250.0f);
    EXPECT_FLOAT_EQ(p.diffusion, 1.0f);
    EXPECT_FLOAT_EQ(p.density, 1.0f);
}

// Blended or hand-written settings can leave the ranges EFX accepts; they are clamped, not refused.
TEST(EfxConversion, ReverbValuesOutsideEaxRangesAreClamped) {
    ReverbSettings wild;
    wild.dryLevel = 500;
    wild.room = 1000;
    wild.decayTime = 0.0f;
    wild.decayHFRatio = 5.0f;
    wild.reflectionLevel = 2000;
    wild.reflectionDelay = 1.0f;
    wild.reverbLevel = 4000;
    wild.reverbDelay = -1.0f;
    wild.hfReference = 50000;
    wild.lfReference = 1;
    wild.diffusion = 250;
    wild.density = std::numeric_limits<float>::quiet_NaN();

    // Clamping applies to the converted gain: reflectionLevel 2000 would be 10 and is held at
    // 3.16, reverbLevel 4000 would be 100 and is held at 10. The NaN density lands on the lower
    // bound.
    const EaxReverbProperties p = EfxConversion::Reverb(wild);
    EXPECT_FLOAT_EQ(p.dryGain, 1.0f);
    EXPECT_FLOAT_EQ(p.gain, 1.0f);
    EXPECT_FLOAT_EQ(p.decayTime, 0.1f);
    EXPECT_FLOAT_EQ(p.decayHFRatio, 2.0f);
    EXPECT_FLOAT_EQ(p.reflectionsGain, 3.16f);
    EXPECT_FLOAT_EQ(p.reflectionsDelay, 0.3f);
    EXPECT_FLOAT_EQ(p.lateReverbGain, 10.0f);
    EXPECT_FLOAT_EQ(p.lateReverbDelay, 0.0f);
    EXPECT_FLOAT_EQ(p.hfReference, 20000.0f);
    EXPECT_FLOAT_EQ(p.lfReference, 20.0f);
    EXPECT_FLOAT_EQ(p.diffusion, 1.0f);
    EXPECT_FLOAT_EQ(p.density, 0.0f);
}

TEST(EfxConversion, ChorusDepthStaysWithinZeroToOne) {
    EXPECT_FLOAT_EQ(EfxConversion::ChorusDepth(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(EfxConversion::ChorusDepth(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(EfxConversion::ChorusDepth(3.0f), 1.0f);
}

}  // namespace
}  // namespace jorvel
