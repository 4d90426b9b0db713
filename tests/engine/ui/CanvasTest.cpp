/*
 * Checks how a canvas derives its scale factor and size, and which canvases the UI system reports
 * as roots, in what order. The scaling cases share one parameterised body that sets the canvas
 * fields and reads the results straight back. Every test builds its Engine before it creates an
 * object, since objects and the UI system are then reached through static calls rather than
 * through the engine variable.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/engine/ui/UiTestScene.h"

namespace jorvel::test {
namespace {

struct ScaleCase {
    const char* name;
    Vector2 screen;
    Canvas::ScaleMode mode;
    // Blend between the width ratio at 0 and the height ratio at 1.
    float match;
    float expected;
};

class CanvasScaling : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScaling, MapsTheReferenceResolutionToTheScreen) {
    Engine engine;
    const ScaleCase& c = GetParam();
    GameObject& object = ScreenCanvas(c.screen);
    Canvas& canvas = *object.GetComponent<Canvas>();
    canvas.scaleMode = c.mode;
    canvas.matchWidthOrHeight = c.match;
    // Set in every case, so the ScaleWithScreenSize cases also show that this factor is ignored
    // outside ConstantPixelSize.
    canvas.constantScaleFactor = 1.5f;
    EXPECT_NEAR(canvas.scaleFactor(), c.expected, 1e-4f);
    // The rect is in canvas units, so it shrinks as the scale grows: 1280 pixels at factor 1.5
    // leave about 853.33 units.
    EXPECT_NEAR(RectOf(object).rect().width, c.screen.x / c.expected, 1e-2f);
    EXPECT_NEAR(RectOf(object).rect().height, c.screen.y / c.expected, 1e-2f);
}

using Mode = Canvas::ScaleMode;
// The halfway cases pin a geometric blend of the two ratios. 2560 x 1080 has ratios 1.3333 and 1,
// giving sqrt(1.3333) = 1.1547, where a plain average would give 1.1667.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasScaling,
    ::testing::Values(ScaleCase{"Reference", {1920, 1080}, Mode::ScaleWithScreenSize, 0.5f, 1.0f},
                      ScaleCase{"Smaller", {1280, 720}, Mode::ScaleWithScreenSize, 0.5f, 2.0f / 3.0f},
                      ScaleCase{"Larger", {3840, 2160}, Mode::ScaleWithScreenSize, 0.5f, 2.0f},
                      ScaleCase{"PortraitByWidth", {1080, 1920}, Mode::ScaleWithScreenSize, 0.0f, 0.5625f},
                      ScaleCase{"PortraitByHeight", {1080, 1920}, Mode::ScaleWithScreenSize, 1.0f, 1.7777778f},
                      ScaleCase{"PortraitHalfway", {1080, 1920}, Mode::ScaleWithScreenSize, 0.5f, 1.0f},
                      ScaleCase{"UltraWideHalfway", {2560, 1080}, Mode::ScaleWithScreenSize, 0.5f, 1.1547005f},
                      ScaleCase{"Constant", {1280, 720}, Mode::ConstantPixelSize, 0.5f, 1.5f}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(CanvasScaling, WorldSpaceCanvasesUseTheirOwnSizeAndUnits) {
    Engine engine;
    GameObject& object = GameObject::Create("World");
    object.AddComponent<RectTransform>().SetSizeDelta({400, 300});
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.renderMode = Canvas::RenderMode::WorldSpace;
    EXPECT_EQ(canvas.scaleFactor(), 1.0f);
    EXPECT_EQ(RectOf(object).rect().size(), Vector2(400, 300));
}

TEST(CanvasRegistry, RootCanvasesComeInSortingOrderWithoutNestedOrDisabledOnes) {
    Engine engine;
    GameObject& front = ScreenCanvas({1920, 1080}, "Front");
    front.GetComponent<Canvas>()->sortingOrder = 5;
    GameObject& back = ScreenCanvas({1920, 1080}, "Back");
    back.GetComponent<Canvas>()->sortingOrder = -1;
    GameObject& middle = ScreenCanvas({1920, 1080}, "Middle");
    GameObject& nested = Element(front, "Nested", {});
    // The lowest order of all, so this canvas would come first if nested canvases were listed or
    // sorted with the roots.
    nested.AddComponent<Canvas>().sortingOrder = -10;
    GameObject& hidden = ScreenCanvas({1920, 1080}, "Hidden");
    hidden.SetActive(false);

    // Middle keeps its default order, which must fall between -1 and 5. Creation order differs
    // from the expected order, so an unsorted list fails.
    std::vector<Canvas*> roots = UiSystem::Current()->RootCanvases();
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(&roots[0]->gameObject(), &back);
    EXPECT_EQ(&roots[1]->gameObject(), &middle);
    EXPECT_EQ(&roots[2]->gameObject(), &front);
    EXPECT_EQ(&nested.GetComponent<Canvas>()->rootCanvas(), front.GetComponent<Canvas>());
}

}  // namespace
}  // namespace jorvel::test
