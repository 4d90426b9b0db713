#include "engine/render/ContactShadows.h"

#include <gtest/gtest.h>

#include "engine/render/MeshLibrary.h"
#include "engine/render/VisiblePartFinder.h"

namespace jorvel {
namespace {

struct Shadows {
    std::vector<RenderFrame::StreamVertex> discs;
    std::vector<RenderFrame::StreamVertex> shades;
};

Shadows Cast(std::initializer_list<Vector3> cubes) {
    MeshLibrary library;
    RenderFrame::Batch batch;
    batch.mesh = library.Find("BevelCube");
    for (Vector3 cube : cubes) batch.instances.push_back({Matrix4x4::Translate(cube), Color::white(), Color::black()});
    std::vector<RenderFrame::Batch> opaque{batch};
    VisiblePartFinder finder;
    finder.Begin(opaque, library);
    Shadows shadows;
    ContactShadows::Add(opaque, library, finder, shadows.discs, shadows.shades);
    return shadows;
}

TEST(ContactShadows, AFloatingCubeShadesTheTopOfTheFirstCubeBelowFainterTheHigherItFloats) {
    Shadows low = Cast({{0, 0, 0}, {0, 2, 0}});
    ASSERT_EQ(low.discs.size(), 6u);
    for (const auto& vertex : low.discs) EXPECT_NEAR(vertex.position.y, 0.5f, 0.01f) << "on the top face";
    Shadows high = Cast({{0, 0, 0}, {0, 6, 0}});
    ASSERT_EQ(high.discs.size(), 6u);
    EXPECT_LT(high.discs[0].color.a, low.discs[0].color.a);
    EXPECT_GT(high.discs[2].position.x, low.discs[2].position.x) << "and wider";

    EXPECT_TRUE(Cast({{0, 0, 0}, {0, 1, 0}}).discs.empty()) << "resting: nothing to show";
    EXPECT_TRUE(Cast({{0, 0, 0}, {0, 2 + ContactShadows::maxDrop, 0}}).discs.empty()) << "too high";
    EXPECT_TRUE(Cast({{0, 3, 0}}).discs.empty()) << "nothing below";
}

TEST(ContactShadows, ATopFaceIsShadedAlongTheSidesACubeStandsBeside) {
    Shadows shadows = Cast({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    ASSERT_EQ(shadows.shades.size(), 6u) << "the floor cube beside the stack, not the stack itself";
    float darkest = 0.0f;
    for (const auto& vertex : shadows.shades) {
        EXPECT_NEAR(vertex.position.y, 0.5f, 0.01f);
        if (vertex.color.a > 0.0f) darkest = std::max(darkest, vertex.position.x);
    }
    EXPECT_FLOAT_EQ(darkest, 0.5f) << "dark at the edge towards the stack";
    EXPECT_TRUE(Cast({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}}).shades.empty()) << "covered tops and level neighbours: none";
}

}  // namespace
}  // namespace jorvel
