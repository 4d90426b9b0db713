/*
 * Checks how UI rectangles are placed from anchors, pivot, position and size, and how they follow
 * their parents. Element takes those five pairs in that order. Results are read either as
 * canvasRect, in canvas units from the lower-left corner, or as world corners and local positions,
 * which also involve scale and the parent's pivot. Each test creates its Engine before any canvas
 * or element, and calls UpdateLayout itself where a resize must reach the children, because no
 * frame is stepped.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/engine/math/MathPrinters.h"
#include "tests/engine/ui/UiTestScene.h"

namespace jorvel::test {
namespace {

// The tolerance is wider than for plain scene poses, since values near 1000 leave a float a
// precision of only about 1e-4.
void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << "y";
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << "z";
}

struct LayoutCase {
    const char* name;
    Placement placement;
    Rect expected;  // in canvas units from the lower-left corner of a 1920 x 1080 canvas
};

class AnchorLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(AnchorLayout, PlacesTheRectInItsParent) {
    Engine engine;
    GameObject& canvas = ScreenCanvas({1920, 1080});
    GameObject& element = Element(canvas, "Element", GetParam().placement);
    ExpectRect(RectOf(element).canvasRect(), GetParam().expected);
}

// The size is the anchor span plus the last pair, and the pivot sits at its matching point in that
// span plus the fourth pair. For RightHalfFromItsTopLeft the span is 960 x 1080 from (960, 0), so
// the size is 950 x 1070. The pivot, the top left, lies at (965, 1075), which puts the lower edge
// at 1075 - 1070 = 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorLayout,
    ::testing::Values(
        LayoutCase{"CentredPoint", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}}, {910, 515, 100, 50}},
        LayoutCase{"TopLeftCorner", {{0, 1}, {0, 1}, {0, 1}, {40, -40}, {760, 420}}, {40, 620, 760, 420}},
        LayoutCase{"StretchedWithMargins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}}, {10, 20, 1900, 1040}},
        LayoutCase{"BottomBar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-100, 60}}, {50, 30, 1820, 60}},
        LayoutCase{"BottomRightCorner", {{1, 0}, {1, 0}, {1, 0}, {-60, 60}, {220, 220}}, {1640, 60, 220, 220}},
        LayoutCase{"PivotApartFromAnchor", {{0.25f, 0.75f}, {0.25f, 0.75f}, {0, 0}, {10, -10}, {50, 50}}, {490, 800, 50, 50}},
        LayoutCase{"RightHalfFromItsTopLeft", {{0.5f, 0}, {1, 1}, {0, 1}, {5, -5}, {-10, -10}}, {965, 5, 950, 1070}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(RectTransformLayout, NestedRectsFollowTheirParentsAndScaleToThePixels) {
    Engine engine;
    GameObject& canvas = ScreenCanvas({1280, 720});
    GameObject& panel = Element(canvas, "Panel", {{0, 1}, {0, 1}, {0, 1}, {40, -40}, {760, 420}});
    GameObject& body = Element(panel, "Body", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -40}, {-64, -140}});
    GameObject& badge = Element(body, "Badge", {{1, 1}, {1, 1}, {1, 1}, {-8, -8}, {100, 20}});

    ExpectRect(RectOf(panel).canvasRect(), {40, 620, 760, 420});
    // Body stretches over the panel: 760 - 64 = 696 wide and 420 - 140 = 280 high. Its centre is
    // the panel's centre (420, 830) moved down by 40, so the lower-left corner is (420 - 348, 790
    // - 140).
    ExpectRect(RectOf(body).canvasRect(), {72, 650, 696, 280});
    ExpectRect(RectOf(badge).canvasRect(), {660, 902, 100, 20});
    // 1280 x 720 shows the 1920 x 1080 canvas at two thirds.
    auto corners = RectOf(badge).GetWorldCorners();
    // Corners run lower left, upper left, upper right, lower right. The first is (660, 902) times
    // two thirds.
    ExpectNear(corners[0], {440.0f, 601.3333f, 0.0f});
    ExpectNear(corners[1], {440.0f, 614.6667f, 0.0f});
    ExpectNear(corners[2], {506.6667f, 614.6667f, 0.0f});
    ExpectNear(corners[3], {506.6667f, 601.3333f, 0.0f});
}

TEST(RectTransformLayout, AMoveOfTheTransformShiftsTheAnchoredPositionAndSurvivesAResize) {
    Engine engine;
    GameObject& canvas = ScreenCanvas({1920, 1080});
    GameObject& parent = Element(canvas, "Parent", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}});
    GameObject& child = Element(parent, "Child", {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {50, 50}});
    // Local position is measured from the parent's pivot, here its centre: the upper right corner
    // (200, 100) plus (-10, -20).
    EXPECT_EQ(child.transform().localPosition(), Vector3(190, 80, 0));

    child.transform().SetLocalPosition(child.transform().localPosition() + Vector3(0, 20, 0));
    // The move of 20 has to be carried back into the anchored position, -20 + 20 = 0. Otherwise
    // the next layout would put the child back where it was.
    EXPECT_EQ(RectOf(child).anchoredPosition(), Vector2(-10, 0));

    RectOf(parent).SetSizeDelta({600, 300});
    UiSystem::Current()->UpdateLayout();
    EXPECT_EQ(RectOf(child).anchoredPosition(), Vector2(-10, 0));
    // The parent's corner is now (300, 150), and the kept offset (-10, 0) is added to it.
    EXPECT_EQ(child.transform().localPosition(), Vector3(290, 150, 0));
}

// The pass hands each element its parent's rectangle on the way down: every level of a nested
// stretch must land where the element's own sync would put it.
TEST(RectTransformLayout, ThePassPlacesEveryLevelOfANestedStretchAfterAResize) {
    Engine engine;
    GameObject& canvas = ScreenCanvas({1920, 1080});
    GameObject& outer = Element(canvas, "Outer", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-200, -100}});
    GameObject& middle = Element(outer, "Middle", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 0}, {-100, -100}});
    GameObject& inner = Element(middle, "Inner", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}});

    RectOf(outer).SetSizeDelta({-400, -200});
    UiSystem::Current()->UpdateLayout();
    EXPECT_EQ(middle.transform().localPosition(), Vector3(10, 0, 0));
    // Outer becomes 1520 x 880 and middle 100 less each way, 1420 x 780. Half of that is the
    // corner seen from middle's centre.
    EXPECT_EQ(inner.transform().localPosition(), Vector3(710, 390, 0)) << "the top right of 1420 x 780";
    for (GameObject* element : {&outer, &middle, &inner}) {
        const Vector3 placed = element->transform().localPosition();
        // Recomputes the element on its own. The position must not change, or the pass and the
        // single sync would disagree.
        RectOf(*element).SyncTransform();
        EXPECT_EQ(element->transform().localPosition(), placed) << element->name();
    }
}

TEST(RectTransformLayout, OffsetMaxMovesOnlyTheUpperRightCorner) {
    Engine engine;
    GameObject& canvas = ScreenCanvas({1920, 1080});
    GameObject& bar = Element(canvas, "Bar", {{0, 0}, {0, 0}, {0, 0}, {60, 80}, {900, 56}});
    GameObject& fill = Element(bar, "Fill", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    float width = RectOf(bar).rect().width;
    // The offset is measured from the parent's upper right corner: 270 - 900 = -630 leaves 30
    // percent of the bar filled. The current y is passed back in so that the height stays.
    RectOf(fill).SetOffsetMax({width * 0.3f - width, RectOf(fill).offsetMax().y});
    ExpectRect(RectOf(fill).canvasRect(), {60, 80, 270, 56});
    EXPECT_EQ(RectOf(fill).offsetMin(), Vector2(0, 0));
    RectOf(fill).SetOffsetMax({0, 0});
    ExpectRect(RectOf(fill).canvasRect(), {60, 80, 900, 56});
}

TEST(RectTransformLayout, ScaleAndRotationActAboutThePivot) {
    Engine engine;
    GameObject& canvas = ScreenCanvas({1920, 1080});
    GameObject& scaled = Element(canvas, "Scaled", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100}});
    scaled.transform().SetLocalScale({2, 2, 1});
    // The pivot is the lower-left corner and stays at the canvas centre, so doubling grows the
    // rectangle up and to the right only.
    ExpectRect(RectOf(scaled).canvasRect(), {960, 540, 200, 200});

    GameObject& turned = Element(canvas, "Turned", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}});
    turned.transform().SetLocalEulerAngles({0, 0, 90});
    // A quarter turn about the centre swaps width and height, so x starts at 960 - 25 and y at 540
    // - 50.
    ExpectRect(RectOf(turned).canvasRect(), {935, 490, 50, 100});
}

TEST(RectTransformLayout, WorldSpaceCornersGoThroughTheCanvasTransform) {
    Engine engine;
    GameObject& root = GameObject::Create("WorldCanvas");
    root.transform().SetLocalPosition({1, 2, 3});
    root.transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    root.AddComponent<RectTransform>().SetSizeDelta({400, 200});
    root.AddComponent<Canvas>().renderMode = Canvas::RenderMode::WorldSpace;
    GameObject& corner = Element(root, "Corner", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}});

    auto corners = RectOf(corner).GetWorldCorners();
    // The lower-left corner is (300, 150) on the canvas, or (100, 50) from its centre. Scaled by
    // 0.01 and moved by (1, 2, 3), that is (2, 2.5, 3).
    ExpectNear(corners[0], {2, 2.5f, 3});
    ExpectNear(corners[2], {3, 3, 3});
    // canvasRect stays in canvas units and ignores the canvas's own scale and position.
    ExpectRect(RectOf(corner).canvasRect(), {300, 150, 100, 50});
}

}  // namespace
}  // namespace jorvel::test
