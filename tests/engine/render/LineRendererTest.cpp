/*
 * Turns line components into frames and checks the vertices that come out. The tests that draw
 * place a camera, set up one line, call BuildFrame and take the stream of one style out of the
 * frame. Its positions, colours and texture coordinates are then compared with numbers that follow
 * from the line's widths, points and material. A line can feed a solid, a dashed and a glow
 * stream, so the style decides which share of it is looked at.
 */
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include "tests/engine/render/RenderTest.h"

namespace jorvel {
namespace {

class LineRendererTest : public test::RenderTest {
protected:
    // A stream without vertices counts as absent, so nullptr means that nothing of this style is
    // drawn. The result points into the frame and is valid only while the frame's streams stay as
    // they are.
    const RenderFrame::Stream* StreamOf(const RenderFrame& frame, RenderFrame::StreamStyle style) {
        for (const RenderFrame::Stream& stream : frame.streams)
            if (stream.style == style && !stream.vertices.empty()) return &stream;
        return nullptr;
    }
};

TEST_F(LineRendererTest, PositionsAreWorldOrLocalToTheTransform) {
    GameObject& object = GameObject::Create("Line");
    object.transform().SetPosition({1, 2, 3});
    object.transform().SetLocalScale({2, 2, 2});
    auto& line = object.AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(0, {0, 0, 0});
    line.SetPosition(1, {0, 1, 0});
    // Index 2 lies past the count of two: the write is dropped and does not lengthen the line, and
    // reading past the end gives zero.
    line.SetPosition(2, {9, 9, 9});
    EXPECT_EQ(line.positionCount(), 2);
    EXPECT_EQ(line.GetPosition(1), Vector3(0, 1, 0));
    EXPECT_EQ(line.GetPosition(5), Vector3::zero());

    EXPECT_EQ(line.WorldPositions(), (std::vector<Vector3>{{0, 0, 0}, {0, 1, 0}}));
    line.useWorldSpace = false;
    // The local point (0, 1, 0) is doubled by the scale and moved by (1, 2, 3), which gives (1, 4,
    // 3).
    EXPECT_EQ(line.WorldPositions(), (std::vector<Vector3>{{1, 2, 3}, {1, 4, 3}}));
}

TEST_F(LineRendererTest, DrawsACameraFacingBandOfTheWidthAndColourAlongIt) {
    AddCamera({0, 0, -10});
    auto& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    line.SetPositions({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}});
    line.startWidth = 0.2f;
    line.endWidth = 0.4f;
    line.SetColors(Color::red(), Color::blue());

    const RenderFrame& frame = render().BuildFrame();
    const RenderFrame::Stream* band = StreamOf(frame, RenderFrame::StreamStyle::Solid);
    ASSERT_NE(band, nullptr);
    // Three points make two segments, each of two triangles, so six vertices.
    ASSERT_EQ(band->vertices.size(), 2u * 6u);
    // The band spreads across the camera's view: up and down here, by half the width.
    const RenderFrame::StreamVertex& first = band->vertices[0];
    EXPECT_NEAR(std::abs(first.position.y), 0.1f, 1e-5f);
    EXPECT_NEAR(first.position.z, 0.0f, 1e-5f);
    EXPECT_EQ(first.color, Color::red());
    const RenderFrame::StreamVertex& last = band->vertices.back();
    EXPECT_NEAR(std::abs(last.position.y), 0.2f, 1e-5f);
    EXPECT_EQ(last.color, Color::blue());
    EXPECT_EQ(StreamOf(frame, RenderFrame::StreamStyle::Glow), nullptr);
}

TEST_F(LineRendererTest, AnOutlineIsAWiderBandDrawnFirstInItsColourAtTheLinesAlpha) {
    AddCamera({0, 0, -10});
    auto& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    line.SetPositions({{-1, 0, 0}, {1, 0, 0}});
    line.startWidth = line.endWidth = 0.2f;
    line.SetColors(Color(0, 1, 0, 0.5f), Color(0, 1, 0, 0.5f));
    line.outlineWidth = 0.05f;
    line.outlineColor = {0.1f, 0.1f, 0.1f, 0.8f};

    const RenderFrame& frame = render().BuildFrame();
    const RenderFrame::Stream* band = StreamOf(frame, RenderFrame::StreamStyle::Solid);
    ASSERT_NE(band, nullptr);
    // The one segment appears twice: vertices 0 to 5 are the outline and 6 to 11 the line. Blended
    // in that order, the line ends up on top.
    ASSERT_EQ(band->vertices.size(), 2u * 6u);
    const RenderFrame::StreamVertex& outline = band->vertices.front();
    // Half the line's width plus the outline on that side: 0.1 + 0.05.
    EXPECT_NEAR(std::abs(outline.position.y), 0.15f, 1e-5f);
    // The outline's own alpha is scaled by the line's, 0.8 * 0.5, so both fade together.
    EXPECT_EQ(outline.color, Color(0.1f, 0.1f, 0.1f, 0.4f));
    const RenderFrame::StreamVertex& over = band->vertices[6];
    EXPECT_NEAR(std::abs(over.position.y), 0.1f, 1e-5f);
    EXPECT_EQ(over.color, Color(0, 1, 0, 0.5f));
}

TEST_F(LineRendererTest, DashesCountInWorldUnitsAndBrightLinesGlow) {
    AddCamera({0, 0, -10});
    auto& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    line.SetPositions({{0, 0, 0}, {3, 0, 0}});
    line.dashLength = 0.5f;
    // With a black base the emission alone gives the colour.
    line.material().SetColor("_Color", Color::black());
    line.material().SetColor("_EmissionColor", {0.1f, 1.8f, 0.1f, 2});
    line.material().EnableKeyword("_EMISSION");

    const RenderFrame& frame = render().BuildFrame();
    const RenderFrame::Stream* dashes = StreamOf(frame, RenderFrame::StreamStyle::Dashed);
    ASSERT_NE(dashes, nullptr);
    float longest = 0.0f;
    for (const auto& vertex : dashes->vertices) longest = std::max(longest, vertex.uv.x);
    EXPECT_FLOAT_EQ(longest, 6.0f);  // three units in half-unit periods
    EXPECT_EQ(dashes->vertices[0].color, Color(0.1f, 1.8f, 0.1f, 1));

    const RenderFrame::Stream* glow = StreamOf(frame, RenderFrame::StreamStyle::Glow);
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->blend, RenderFrame::Blend::Additive);
    // Only what exceeds 1 glows: green leaves 1.8 - 1, while red at 0.1 stops at zero instead of
    // going negative.
    EXPECT_NEAR(glow->vertices[0].color.g, 0.8f, 1e-5f);
    EXPECT_EQ(glow->vertices[0].color.r, 0.0f);
}

TEST_F(LineRendererTest, ALoopClosesAndFewerThanTwoPointsDrawNothing) {
    AddCamera({0, 0, -10});
    auto& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    line.SetPositions({{0, 0, 0}});
    EXPECT_EQ(StreamOf(render().BuildFrame(), RenderFrame::StreamStyle::Solid), nullptr);

    line.SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    line.loop = true;
    // Left open, three points would give two segments; the loop adds the one from the last point
    // back to the first.
    EXPECT_EQ(StreamOf(render().BuildFrame(), RenderFrame::StreamStyle::Solid)->vertices.size(), 3u * 6u);
}

}  // namespace
}  // namespace jorvel
