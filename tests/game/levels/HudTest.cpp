/*
 * Checks three pieces of the on-screen interface by running them on a real engine for a chosen
 * time and then reading the components they drive. The reset circle and the loading text depend on
 * elapsed time, so their tests advance the clock at 60 frames a second. The progress bar is driven
 * directly by the value passed in. References between components are set by hand, in place of
 * those a scene would supply.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/serialize/Asset.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/LevelResetUI.h"
#include "game/ui/LoadingIndicator.h"
#include "game/ui/ProgressUI.h"
#include "game/ui/WorldUIFadeToggle.h"

namespace jorvel::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Builds the reset circle and what it drives, with short known times: a 0.25 s delay, then 1 s to
// fill. The component pointers are unset until the constructor body assigns them.
struct ResetCircle {
    ResetCircle() {
        GameObject& icon = GameObject::Create("Icon");
        icon.AddComponent<CanvasGroup>();
        auto& animator = icon.AddComponent<Animator>();
        animator.SetController(Assets::Load<AnimatorController>("animators/FadeToggle"));
        toggle = &icon.AddComponent<WorldUIFadeToggle>();
        toggle->_animator = &animator;
        fill = &icon.AddComponent<Image>();
        fill->fillAmount = 0.0f;
        reset = &GameObject::Create("Reset").AddComponent<LevelResetUI>();
        reset->_reloadIcon = fill;
        reset->_uiFadeToggle = toggle;
        reset->_startDelay = 0.25f;
        reset->_circleProgressDuration = 1.0f;
        // The components live through one frame before a test calls them.
        engine.Step(kFrame);
    }
    // Members are initialised before the constructor body runs, so the engine exists by the first
    // GameObject::Create.
    Engine engine;
    WorldUIFadeToggle* toggle;
    Image* fill;
    LevelResetUI* reset;
};

TEST(LevelResetUI, ReleasingBeforeTheCircleIsFullHidesIt) {
    ResetCircle early;
    early.reset->StartReseting();
    early.engine.Advance(0.2, 60.0);
    EXPECT_FALSE(early.toggle->IsVisible()) << "nothing shows during the start delay";
    // 0.75 s have now passed; less the 0.25 s delay that leaves 0.5 s of the 1 s fill. The
    // tolerance of 0.03 is a little under two frames.
    early.engine.Advance(0.55, 60.0);
    EXPECT_TRUE(early.toggle->IsVisible());
    EXPECT_NEAR(early.fill->fillAmount, 0.5f, 0.03f);
    early.reset->EndReseting();
    EXPECT_FALSE(early.toggle->IsVisible());
    EXPECT_FALSE(early.reset->_isCurrentlyReseting);
}

TEST(LevelResetUI, ReleasingAfterTheCircleIsFullLeavesItShown) {
    ResetCircle full;
    full.reset->StartReseting();
    // 1.4 s is past the 1.25 s that delay and fill take together.
    full.engine.Advance(1.4, 60.0);
    EXPECT_FLOAT_EQ(full.reset->CircleProgress(), 1.0f);
    full.reset->EndReseting();
    full.engine.Advance(0.5, 60.0);
    EXPECT_TRUE(full.toggle->IsVisible());
    EXPECT_FLOAT_EQ(full.fill->fillAmount, 1.0f);
}

TEST(LoadingIndicator, TheTextCountsOneTwoThreeDotsThenNone) {
    Engine engine;
    GameObject& object = GameObject::Create("Loading");
    auto& text = object.AddComponent<Text>();
    object.AddComponent<LoadingIndicator>()._loadingText = &text;
    std::vector<std::string> shown;
    // One frame plus the rest of the interval makes each pass exactly DotInterval long. The text
    // is read just after the first frame, and the fifth pass shows the cycle of four starting
    // again.
    for (int i = 0; i < 5; ++i) {
        engine.Step(kFrame);
        shown.push_back(text.text);
        engine.Advance(LoadingIndicator::DotInterval - kFrame, 60.0);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"LOADING.", "LOADING..", "LOADING...", "LOADING", "LOADING."}));
}

TEST(ProgressUI, ShowsTheClampedPercentAndTheCompletionObjectsOnlyAtFull) {
    Engine engine;
    GameObject& parent = GameObject::Create("Bar");
    auto& parentRect = parent.AddComponent<RectTransform>();
    // The width of 200 turns a value into the right offset: (0.125 - 1) * 200 = -175.
    parentRect.SetSizeDelta({200.0f, 20.0f});
    GameObject& background = GameObject::Create("Fill");
    background.transform().SetParent(&parent.transform());
    auto& backgroundRect = background.AddComponent<RectTransform>();
    GameObject& done = GameObject::Create("Done");
    auto& text = parent.AddComponent<Text>();
    auto& progress = parent.AddComponent<ProgressUI>();
    progress._parentContainer = &parentRect;
    progress._progressBackground = &backgroundRect;
    progress._progressText = &text;
    progress._showOnCompete = {Ref<GameObject>(done)};

    struct Case {
        float value;
        const char* text;
        bool completionShown;
        float rightOffset;
    };
    // The order matters: 1.2 shows the completion object, so 0.996 must hide it again although its
    // text already rounds up to 100%. 0.125 is 12.5% and shows as 12%.
    for (const Case& c : {Case{1.2f, "100%", true, 0.0f}, Case{0.996f, "100%", false, -0.8f},
                          Case{0.125f, "12%", false, -175.0f}, Case{-1.0f, "0%", false, -200.0f}}) {
        progress.ShowProgress(c.value);
        EXPECT_EQ(text.text, c.text) << c.value;
        EXPECT_EQ(done.activeSelf(), c.completionShown) << c.value;
        EXPECT_NEAR(backgroundRect.offsetMax().x, c.rightOffset, 0.01f) << c.value;
    }
}

}  // namespace
}  // namespace jorvel::test
