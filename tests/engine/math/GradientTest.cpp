/*
 * Checks which colour a Gradient gives for a time. Colour and alpha come from two independent key
 * lists, blended between neighbouring keys or, in Fixed mode, held in steps. Times outside the
 * keys or outside 0 to 1 and empty lists are covered too, with results compared channel by
 * channel.
 */
#include "engine/math/Gradient.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/math/MathPrinters.h"

namespace jorvel {
namespace {

struct Sample {
    float time;
    Color expected;
};

void ExpectSamples(const Gradient& gradient, const std::vector<Sample>& samples) {
    for (const Sample& s : samples) {
        SCOPED_TRACE(::testing::Message() << "at " << s.time);
        Color c = gradient.Evaluate(s.time);
        EXPECT_NEAR(c.r, s.expected.r, 1e-5f);
        EXPECT_NEAR(c.g, s.expected.g, 1e-5f);
        EXPECT_NEAR(c.b, s.expected.b, 1e-5f);
        EXPECT_NEAR(c.a, s.expected.a, 1e-5f);
    }
}

TEST(GradientTest, DefaultsToOpaqueWhite) {
    ExpectSamples(Gradient(), {{0, Color::white()}, {0.5f, Color::white()}, {1, Color::white()}});
}

TEST(GradientTest, BlendsColourAndAlphaKeysSeparately) {
    Gradient g;
    // Colour keys' own alpha is ignored; keys are given out of order.
    g.SetKeys({{Color(0, 0, 1, 0.2f), 1}, {Color(1, 0, 0, 0.7f), 0}}, {{1, 0}, {0, 0.5f}});
    // Alpha keys give the alpha first, then the time. At 0.25 the colour is a quarter of the way
    // from red to blue, while alpha is already halfway through its shorter span from 0 to 0.5,
    // hence 0.5.
    ExpectSamples(g, {
                         {0, {1, 0, 0, 1}},
                         {0.25f, {0.75f, 0, 0.25f, 0.5f}},
                         {0.5f, {0.5f, 0, 0.5f, 0}},
                         {1, {0, 0, 1, 0}},
                         {-3, {1, 0, 0, 1}},   // time is clamped to 0..1
                         {3, {0, 0, 1, 0}},
                     });
}

TEST(GradientTest, HoldsTheOuterKeysBeyondThem) {
    Gradient g;
    g.SetKeys({{Color::green(), 0.25f}, {Color::red(), 0.75f}}, {{0.5f, 0.4f}});
    // The lone alpha key applies at all times. Time 0.5 is midway between the colour keys, so
    // green and red mix in equal parts.
    ExpectSamples(g, {{0, {0, 1, 0, 0.5f}}, {0.25f, {0, 1, 0, 0.5f}}, {0.5f, {0.5f, 0.5f, 0, 0.5f}}, {1, {1, 0, 0, 0.5f}}});
}

TEST(GradientTest, FixedModeShowsEachKeyUpToItsTime) {
    Gradient g;
    g.SetKeys({{Color::red(), 0.25f}, {Color::blue(), 0.75f}}, {{1, 0.5f}, {0, 1}});
    g.setMode(Gradient::Mode::Fixed);
    // A key covers the time up to and including its own: 0.25 is still red and 0.26 is blue. Alpha
    // switches separately, after 0.5, and the last colour is held beyond 0.75.
    ExpectSamples(g, {{0, {1, 0, 0, 1}},
                      {0.25f, {1, 0, 0, 1}},
                      {0.26f, {0, 0, 1, 1}},
                      {0.5f, {0, 0, 1, 1}},
                      {0.51f, {0, 0, 1, 0}},
                      {0.9f, {0, 0, 1, 0}}});
}

TEST(GradientTest, EmptyKeyListsReadAsOpaqueWhite) {
    Gradient g;
    g.SetKeys({}, {});
    ExpectSamples(g, {{0, Color::white()}, {0.7f, Color::white()}});
    // The lists fall back one by one: a missing alpha list reads as opaque while the colour key
    // still applies.
    g.SetKeys({{Color::black(), 0.5f}}, {});
    ExpectSamples(g, {{0.1f, Color::black()}, {0.9f, Color::black()}});
}

}  // namespace
}  // namespace jorvel
