/*
 * Checks the easing curves as plain functions of time, without an engine or a tween. One test
 * holds for every listed ease: the ends, the clamping outside them and the name lookup. Another
 * compares chosen points with values worked out by hand, and the last covers the optional
 * overshoot and period arguments of the Back and Elastic curves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/tween/Ease.h"

namespace jorvel::test {
namespace {

// The list is kept by hand: an ease added to the enum is not tested until it is added here too.
const Ease kAll[] = {
    Ease::Linear,     Ease::InSine,      Ease::OutSine,     Ease::InOutSine,    Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,     Ease::OutCubic,    Ease::InOutCubic,   Ease::InQuart,    Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,     Ease::OutQuint,    Ease::InOutQuint,   Ease::InExpo,     Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,      Ease::OutCirc,     Ease::InOutCirc,    Ease::InElastic,  Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,    Ease::OutBack,     Ease::InOutBack,    Ease::InBounce,   Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndHasAName) {
    for (Ease ease : kAll) {
        std::string_view name = Eases::Name(ease);
        SCOPED_TRACE(std::string(name));
        // The ends are compared exactly, so a formula that comes out a hair off at 0 or 1 fails
        // here.
        EXPECT_EQ(Eases::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Eases::Evaluate(ease, 1.0f), 1.0f);
        // Outside [0, 1] the ease holds its ends.
        EXPECT_EQ(Eases::Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Eases::Evaluate(ease, 1.5f), 1.0f);
        ASSERT_FALSE(name.empty());
        // The round trip also shows that no two eases share a name, since a shared one could lead
        // back to just one of them.
        EXPECT_EQ(Eases::FromName(name), ease);
    }
    EXPECT_EQ(Eases::FromName("outQuad"), std::nullopt) << "names are exact";
    EXPECT_EQ(Eases::FromName("Flash"), std::nullopt);
}

TEST(Ease, ValuesAlongTheCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The Back cases use this as their overshoot. InBack at 0.5 gives 0.25 * (1.35079 - 1.70158),
    // about -0.088, so the curve first dips below its start; OutBack mirrors that to about 1.088.
    const float s = 1.70158f;
    // Out curves are In curves turned around: OutQuad at 0.5 is 1 - 0.25 = 0.75, and InBounce is 1
    // - 0.765625. InOut curves squeeze both into half the time each: InOutQuad at 0.25 is half of
    // InQuad at 0.5, so 0.125.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(Mathf::PI / 4)},
        {Ease::OutSine, 0.5f, std::sin(Mathf::PI / 4)},
        {Ease::InOutSine, 0.25f, 0.5f * (1.0f - std::cos(Mathf::PI / 4))},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 1.0f - 0.03125f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, 0.25f * ((s + 1) * 0.5f - s)},
        {Ease::OutBack, 0.5f, 1.0f - 0.25f * ((s + 1) * 0.5f - s)},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Eases::Evaluate(c.ease, c.t), c.expected, 1e-5f) << Eases::Name(c.ease) << " at " << c.t;
    // The two halves of an InOut curve have to meet at (0.5, 0.5), or the motion would jump in the
    // middle.
    for (Ease symmetric : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                           Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic})
        EXPECT_NEAR(Eases::Evaluate(symmetric, 0.5f), 0.5f, 1e-5f) << Eases::Name(symmetric);
}

TEST(Ease, BackAndElasticOvershootAsTold) {
    float peak = 0.0f;
    // Sampling in steps of 0.01 is fine enough because the peak is broad and lies well inside the
    // range.
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) peak = std::max(peak, Eases::Evaluate(Ease::OutBack, t));
    EXPECT_GT(peak, 1.09f);
    float gentle = 0.0f;
    // The third argument sets how far the curve goes past its end: 0.5 still passes 1, but by less
    // than the default.
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) gentle = std::max(gentle, Eases::Evaluate(Ease::OutBack, t, 0.5f));
    EXPECT_LT(gentle, peak);
    EXPECT_GT(gentle, 1.0f);
    // With no overshoot the Back formula shrinks to a plain cubic: both give 1 - 0.125 = 0.875
    // here.
    EXPECT_EQ(Eases::Evaluate(Ease::OutBack, 0.5f, 0.0f), Eases::Evaluate(Ease::OutCubic, 0.5f));

    float elasticPeak = 0.0f;
    for (float t = 0.0f; t <= 1.0f; t += 0.001f) elasticPeak = std::max(elasticPeak, Eases::Evaluate(Ease::OutElastic, t));
    EXPECT_GT(elasticPeak, 1.1f);
    // A shorter period wobbles more often: count the crossings of 1.
    auto crossings = [](float period) {
        int n = 0;
        float previous = 0.0f;
        for (float t = 0.001f; t < 1.0f; t += 0.001f) {
            float v = Eases::Evaluate(Ease::OutElastic, t, 1.0f, period) - 1.0f;
            // Only upward crossings count, so each full wobble adds one. Asking for a strictly
            // negative previous value keeps a sample that lands on zero from being counted twice.
            if (previous < 0.0f && v >= 0.0f) ++n;
            previous = v;
        }
        return n;
    };
    EXPECT_GT(crossings(0.1f), crossings(0.3f));
}

}  // namespace
}  // namespace jorvel::test
