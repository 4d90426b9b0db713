/*
 * Checks the vertices and batches built from the canvases: fills, aspect, texture coordinates,
 * group alpha, visibility and draw order. Most tests change components, call Build() to lay out
 * and rebuild the whole list, then compare bounds or vertex fields. An image or raw image drawn
 * here gives one quad of six vertices, so vertex counts tell how many elements were drawn and
 * index 6 starts the second one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiDrawListBuilder.h"
#include "tests/engine/ui/UiTestScene.h"

namespace jorvel::test {
namespace {

// Layout has to run first so that the rects reflect the latest changes. The identity matrix is
// enough for screen canvases; the world canvas test makes its own builder.
UiDrawList Build() {
    UiSystem& ui = *UiSystem::Current();
    ui.UpdateLayout();
    return UiDrawListBuilder(Matrix4x4::identity(), {1920, 1080}).Build(ui.RootCanvases());
}

// Box around all the vertices in the list, so it describes one element only when one was drawn. An
// empty list leaves the start values and gives an inverted, huge rect.
Rect Bounds(const UiDrawList& list) {
    Vector2 lo(1e9f, 1e9f), hi(-1e9f, -1e9f);
    for (const UiVertex& v : list.vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    return Rect::MinMax(lo, hi);
}

// Same as Bounds but for texture coordinates, where v runs down from the picture's top row.
Rect UvBounds(const UiDrawList& list) {
    Vector2 lo(1e9f, 1e9f), hi(-1e9f, -1e9f);
    for (const UiVertex& v : list.vertices) {
        lo = {std::min(lo.x, v.uv.x), std::min(lo.y, v.uv.y)};
        hi = {std::max(hi.x, v.uv.x), std::max(hi.y, v.uv.y)};
    }
    return Rect::MinMax(lo, hi);
}

void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// An opaque white picture with four bytes per pixel. Each call makes a sprite with its own
// texture, which the batching test relies on.
std::shared_ptr<Sprite> Picture(int width, int height) {
    return Sprite::FromPixels(width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 255));
}

class UiDrawListTest : public ::testing::Test {
protected:
    // The members are initialised in this order and each one uses those before it, so they must
    // not be rearranged.
    Engine engine;
    GameObject& canvas = ScreenCanvas({1920, 1080});
    // A 400 x 200 rect whose lower-left corner sits at (100, 100) on the screen.
    GameObject& element = Element(canvas, "Element", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200}});
    Image& image = element.AddComponent<Image>();
};

struct RadialCase {
    const char* name;
    int origin;
    bool clockwise;
    // Start of the slice in radians, anticlockwise from the right: bottom is -PI / 2, right 0, top
    // PI / 2 and left PI.
    float angle;
    // -1 for clockwise, 1 for anticlockwise.
    float direction;
};

class RadialFill : public ::testing::TestWithParam<RadialCase> {};

// A radial fill keeps the full quad and leaves the cutting to the shader. The amount, start angle
// and direction travel in params.y, z and w of every vertex, so they must be the same on all six.
TEST_P(RadialFill, PassesTheSliceToTheShader) {
    Engine engine;
    GameObject& canvas = ScreenCanvas({1920, 1080});
    GameObject& element = Element(canvas, "Circle", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200}});
    auto& image = element.AddComponent<Image>();
    image.imageType = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Radial360;
    image.fillOrigin = GetParam().origin;
    image.fillClockwise = GetParam().clockwise;
    image.fillAmount = 0.3f;

    UiDrawList list = Build();
    ASSERT_EQ(list.vertices.size(), 6u);
    ExpectRect(Bounds(list), {100, 100, 200, 200});
    for (const UiVertex& v : list.vertices) {
        EXPECT_FLOAT_EQ(v.params.y, 0.3f);
        EXPECT_NEAR(v.params.z, GetParam().angle, 1e-5f);
        EXPECT_EQ(v.params.w, GetParam().direction);
        // The slice is cut in the whole quad's own coordinates.
        EXPECT_TRUE(v.local.x == 0.0f || v.local.x == 1.0f);
        EXPECT_TRUE(v.local.y == 0.0f || v.local.y == 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Origins, RadialFill,
                         ::testing::Values(RadialCase{"BottomClockwise", 0, true, -Mathf::PI / 2, -1.0f},
                                           RadialCase{"RightClockwise", 1, true, 0.0f, -1.0f},
                                           RadialCase{"TopClockwise", 2, true, Mathf::PI / 2, -1.0f},
                                           RadialCase{"LeftAnticlockwise", 3, false, Mathf::PI, 1.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

// Unlike radial fills, linear ones shrink the geometry. A quarter from the right keeps x from 400
// to 500 and u from 0.75 to 1. Half from the bottom keeps the lower 100 units and v from 0.5 to 1,
// because v counts from the top.
TEST_F(UiDrawListTest, LinearFillsCutTheQuadAndItsTextureFromTheOrigin) {
    image.sprite = Picture(8, 8);
    image.imageType = Image::Type::Filled;
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        Rect area;
        Rect uv;  // v = 0 at the picture's top row
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.25f, {100, 100, 100, 200}, {0, 0, 0.25f, 1}},
        {Image::FillMethod::Horizontal, 1, 0.25f, {400, 100, 100, 200}, {0.75f, 0, 0.25f, 1}},
        {Image::FillMethod::Vertical, 0, 0.5f, {100, 100, 400, 100}, {0, 0.5f, 1, 0.5f}},
        {Image::FillMethod::Vertical, 1, 0.5f, {100, 200, 400, 100}, {0, 0, 1, 0.5f}},
        // Amounts past the ends read clamped.
        {Image::FillMethod::Horizontal, 0, 1.5f, {100, 100, 400, 200}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillAmount = c.amount;
        UiDrawList list = Build();
        ASSERT_EQ(list.vertices.size(), 6u);
        ExpectRect(Bounds(list), c.area);
        ExpectRect(UvBounds(list), c.uv);
        EXPECT_EQ(list.vertices[0].params.y, 1.0f) << "linear fills draw the whole of what is left";
    }
    // A negative amount clamps to zero, and then no quad is added at all.
    image.fillAmount = -0.2f;
    EXPECT_TRUE(Build().vertices.empty());
}

TEST_F(UiDrawListTest, PreserveAspectFitsTheSpriteInTheMiddle) {
    image.sprite = Picture(100, 100);
    image.preserveAspect = true;
    // The square grows to the rect's height of 200, and the 200 units left over in width are split
    // evenly: 100 + 100 = 200.
    ExpectRect(Bounds(Build()), {200, 100, 200, 200});
}

TEST_F(UiDrawListTest, RawImageUvRectCountsFromTheBottom) {
    // The fixture's image is switched off so that the list holds only the raw image's quad.
    image.SetEnabled(false);
    auto& raw = element.AddComponent<RawImage>();
    raw.texture = Picture(4, 4);
    raw.uvRect = {0.25f, 0.0f, 0.5f, 0.25f};
    UiDrawList list = Build();
    ASSERT_EQ(list.vertices.size(), 6u);
    // The uvRect covers the bottom quarter of the picture. Counted from the top, its v starts at 1
    // - 0 - 0.25 = 0.75.
    ExpectRect(UvBounds(list), {0.25f, 0.75f, 0.5f, 0.25f});
    EXPECT_EQ(list.vertices[0].params.x, static_cast<float>(UiVertexMode::Texture));
}

TEST_F(UiDrawListTest, GroupAlphaMultipliesDownTheTree) {
    image.color = {1, 1, 1, 0.8f};
    canvas.AddComponent<CanvasGroup>().alpha = 0.5f;
    element.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& own = Element(element, "Own", {});
    auto& ownGroup = own.AddComponent<CanvasGroup>();
    ownGroup.alpha = 0.9f;
    // Cuts off the 0.25 gathered above, so only this group's own 0.9 applies from here down.
    ownGroup.ignoreParentGroups = true;
    own.AddComponent<Image>();
    GameObject& plain = Element(own, "Plain", {});
    auto& disabled = plain.AddComponent<CanvasGroup>();
    disabled.alpha = 0.1f;
    // A disabled group is passed over and not treated as a barrier: Plain still gets 0.9 from its
    // parent.
    disabled.SetEnabled(false);

    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(element), 0.25f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(own), 0.9f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(plain), 0.9f);

    UiDrawList list = Build();
    ASSERT_EQ(list.vertices.size(), 12u);
    // The group alpha multiplies the image's own: 0.25 * 0.8 = 0.2. The second quad belongs to
    // Own, as Plain and the canvas have no image.
    EXPECT_FLOAT_EQ(list.vertices[0].color.a, 0.2f);
    EXPECT_FLOAT_EQ(list.vertices[6].color.a, 0.9f);
}

TEST_F(UiDrawListTest, InvisibleAndInactiveSubtreesDrawNothing) {
    GameObject& child = Element(element, "Child", {});
    child.AddComponent<Image>();
    // Zero alpha on the parent must drop the child's quad as well. With alpha 1 both are drawn, 12
    // vertices.
    element.AddComponent<CanvasGroup>().alpha = 0.0f;
    EXPECT_TRUE(Build().vertices.empty());
    element.GetComponent<CanvasGroup>()->alpha = 1.0f;
    EXPECT_EQ(Build().vertices.size(), 12u);
    element.SetActive(false);
    EXPECT_TRUE(Build().vertices.empty());
}

// Element and Solid have no sprite and still share a batch with the two that use the picture: four
// quads, 24 vertices. Other has equal pixels but a separate texture, so it starts a new batch.
TEST_F(UiDrawListTest, BatchesBreakOnlyWhereTheTextureChanges) {
    GameObject& solid = Element(element, "Solid", {});
    solid.AddComponent<Image>();
    GameObject& first = Element(element, "First", {});
    auto picture = Picture(2, 2);
    first.AddComponent<Image>().sprite = picture;
    GameObject& same = Element(element, "Same", {});
    same.AddComponent<Image>().sprite = picture;
    GameObject& other = Element(element, "Other", {});
    other.AddComponent<Image>().sprite = Picture(2, 2);

    UiDrawList list = Build();
    ASSERT_EQ(list.canvases.size(), 1u);
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_EQ(list.batches[0].texture, &picture->texture());
    EXPECT_EQ(list.batches[0].vertexCount, 24);
    EXPECT_EQ(list.batches[1].vertexCount, 6);
}

TEST(UiDrawListOrder, WorldCanvasesDrawFarToNearBeforeScreenCanvases) {
    Engine engine;
    ScreenCanvas({1920, 1080}, "Screen").AddComponent<Image>();
    // The return type is spelled out because plain deduction would drop the reference and return a
    // copy.
    auto worldCanvas = [](const char* name, float z) -> GameObject& {
        GameObject& object = GameObject::Create(name);
        object.transform().SetLocalPosition({0, 0, z});
        object.AddComponent<RectTransform>();
        object.AddComponent<Canvas>().renderMode = Canvas::RenderMode::WorldSpace;
        object.AddComponent<Image>();
        return object;
    };
    // Near is created before Far, and the screen canvas before both, so creation order cannot pass
    // for the expected order.
    worldCanvas("Near", 2);
    worldCanvas("Far", 9);
    // A real perspective is needed to order by depth. Both z = 2 and z = 9 lie between the near
    // plane at 0.1 and the far plane at 100.
    Matrix4x4 viewProjection = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.1f, 100);
    UiSystem& ui = *UiSystem::Current();
    UiDrawList list = UiDrawListBuilder(viewProjection, {1920, 1080}).Build(ui.RootCanvases());
    ASSERT_EQ(list.canvases.size(), 3u);
    EXPECT_TRUE(list.canvases[0].worldSpace);
    EXPECT_TRUE(list.canvases[1].worldSpace);
    EXPECT_FALSE(list.canvases[2].worldSpace);
    // World canvas vertices keep their world position, so the z of the first one drawn tells which
    // canvas it came from.
    EXPECT_FLOAT_EQ(list.vertices[static_cast<std::size_t>(list.batches[0].firstVertex)].position.z, 9.0f);
}

}  // namespace
}  // namespace jorvel::test
