/*
 * Checks the two kinds of contact shadow: discs under floating cubes, and shades on top faces
 * beside a taller neighbour. Cast builds a small scene of unit cubes, hands it to the part finder
 * and then to ContactShadows, and returns the vertices of both kinds. The tests judge those by
 * count, height and alpha. A cube centred at y 0 has its top at 0.5, from which the expected
 * heights follow.
 */
#include "engine/render/ContactShadows.h"

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/VisiblePartFinder.h"

namespace jorvel {
namespace {

// One disc or one shade takes six vertices, as many as two triangles need, so a size of 6 means
// exactly one.
struct Shadows {
    std::vector<RenderFrame::StreamVertex> discs;
    std::vector<RenderFrame::StreamVertex> shades;
};

// `drawnParts` stands for the part finder's masks: every part unless given. `scale` dresses
// every cube as the game's block surfaces do: a little larger, turned, under a flat cap.
Shadows Cast(std::initializer_list<Vector3> cubes, std::uint32_t drawnParts = ~0u, float scale = 1.0f) {
    MeshLibrary library;
    RenderFrame::Batch batch, caps;
    batch.mesh = library.Find("BevelCube");
    caps.mesh = library.Find("Cube");
    for (Vector3 cube : cubes) {
        const Quaternion turn = scale != 1.0f ? Quaternion::Euler(90, 0, 180) : Quaternion::identity();
        batch.instances.push_back({Matrix4x4::TRS(cube, turn, Vector3::one() * scale),
                                   Color::white(), Color::black()});
        // Runs parallel to the instances: one mask for each cube, in the same order.
        batch.visibleParts.push_back(drawnParts);
        if (scale != 1.0f)
            caps.instances.push_back({Matrix4x4::TRS(cube + Vector3(0, 0.5f, 0), Quaternion::identity(), {1.03f, 0.1f, 1.03f}),
                                      Color::white(), Color::black()});
    }
    // The batches are copied here, so they must be filled first. Undressed cubes leave the caps
    // batch empty.
    std::vector<RenderFrame::Batch> opaque{batch, caps};
    VisiblePartFinder finder;
    // The finder must have begun on the same batches and library before Add consults it.
    finder.Begin(opaque, library);
    Shadows shadows;
    ContactShadows().Add(opaque, library, finder, shadows.discs, shadows.shades);
    return shadows;
}

TEST(ContactShadows, AFloatingCubeShadesTheTopOfTheFirstCubeBelowFainterTheHigherItFloats) {
    // The gap runs from the top at 0.5 to the underside at 1.5, so it is 1; in the high case below
    // it is 5.
    Shadows low = Cast({{0, 0, 0}, {0, 2, 0}});
    ASSERT_EQ(low.discs.size(), 6u);
    for (const auto& vertex : low.discs) EXPECT_NEAR(vertex.position.y, 0.5f, 0.01f) << "on the top face";
    Shadows high = Cast({{0, 0, 0}, {0, 6, 0}});
    ASSERT_EQ(high.discs.size(), 6u);
    EXPECT_LT(high.discs[0].color.a, low.discs[0].color.a);
    // Both calls emit corners in the same order, so the same index compares the same corner.
    EXPECT_GT(high.discs[2].position.x, low.discs[2].position.x) << "and wider";

    EXPECT_TRUE(Cast({{0, 0, 0}, {0, 1, 0}}).discs.empty()) << "resting: nothing to show";
    // The gap is 1 + maxDrop here, one more than allowed.
    EXPECT_TRUE(Cast({{0, 0, 0}, {0, 2 + ContactShadows::maxDrop, 0}}).discs.empty()) << "too high";
    EXPECT_TRUE(Cast({{0, 3, 0}}).discs.empty()) << "nothing below";
}

TEST(ContactShadows, ATopFaceIsShadedAlongTheSidesACubeStandsBeside) {
    Shadows shadows = Cast({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    ASSERT_EQ(shadows.shades.size(), 6u) << "the floor cube beside the stack, not the stack itself";
    float darkest = 0.0f;
    for (const auto& vertex : shadows.shades) {
        EXPECT_NEAR(vertex.position.y, 0.5f, 0.01f);
        // Finds the largest x among vertices that are not fully transparent. The floor cube spans
        // -0.5 to 0.5 and the stack stands at x 1, so the dark edge lies at 0.5.
        if (vertex.color.a > 0.0f) darkest = std::max(darkest, vertex.position.x);
    }
    EXPECT_FLOAT_EQ(darkest, 0.5f) << "dark at the edge towards the stack";
    EXPECT_TRUE(Cast({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}}).shades.empty()) << "covered tops and level neighbours: none";
    EXPECT_TRUE(Cast({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 0u).shades.empty()) << "top faces not drawn: none";
    // Four walls and a lid enclose the empty cell above the cube at the origin. That cube's top at
    // 0.5 must stay bare, while the walls' tops at 1.5 may be shaded by the lid beside them.
    Shadows pocket = Cast({{-1, 1, 0}, {1, 1, 0}, {0, 1, 1}, {0, 1, -1}, {0, 2, 0}, {0, 0, 0}});
    for (const auto& vertex : pocket.shades) EXPECT_GT(vertex.position.y, 1.0f) << "nothing inside a closed pocket";
}

// Every shipped level dresses its blocks: the shadows must still show, on top of the caps.
TEST(ContactShadows, DressedBlocksCastOntoTheirCaps) {
    Shadows beside = Cast({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, ~0u, 1.01f);
    ASSERT_EQ(beside.shades.size(), 6u);
    // Only bit 2 is set, and after the turn that part no longer faces up, so the top counts as not
    // drawn.
    EXPECT_TRUE(Cast({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 1u << 2, 1.01f).shades.empty())
        << "the turned cube's own top part is the one that counts";
    // The cap is 0.1 high and centred on 0.5, so its top is at 0.55; a shade at the cube's own top
    // would be hidden under it.
    for (const auto& vertex : beside.shades) EXPECT_GT(vertex.position.y, 0.55f) << "above the cap";
    Shadows floating = Cast({{0, 0, 0}, {0, 3, 0}}, ~0u, 1.01f);
    ASSERT_EQ(floating.discs.size(), 6u);
    for (const auto& vertex : floating.discs) EXPECT_NEAR(vertex.position.y, 0.55f, 0.01f);
}

}  // namespace
}  // namespace jorvel
