/*
 * Checks the visual reactions of platforms and perspective blocks: trees that sway when their
 * platform is struck, and inner models that change size with the view mode. The tree tests share a
 * Platform setup with a fixed duration and stiffness, which makes the tilt at a given moment
 * predictable. All tests sample transforms at chosen times, so they depend closely on the
 * durations in use.
 */
#include <gtest/gtest.h>

#include "game/blocks/DecorationTree.h"
#include "game/blocks/PerspectiveBlock.h"
#include "game/blocks/PlatformBlock.h"
#include "game/camera/Perspective.h"
#include "tests/game/TestLevel.h"

namespace jorvel::test {
namespace {

struct Platform {
    Platform() {
        GameObject& treeObject = GameObject::Create("Tree");
        treeObject.transform().SetParent(&platform.transform(), false);
        treeObject.transform().SetLocalPosition({0, 0.5f, 0});
        GameObject& sway = GameObject::Create("Sway");
        sway.transform().SetParent(&treeObject.transform(), false);
        tree = &treeObject.AddComponent<DecorationTree>();
        tree->_treeSwayContainer = &sway;
        // The sway peaks at value 1 after 0.2 of its duration and ends at 0.5, not at zero.
        // Getting upright again therefore takes more than following the curve to its end.
        tree->_treeSwayCurve = AnimationCurve({{0, 0, 0, 0}, {0.2f, 1, 0, 0}, {1, 0.5f, 0, 0}});
        // Equal minimum and maximum leave no spread in duration or stiffness. With 1 second and
        // 10, the tilt 0.2 seconds after a hit is 10 * 1 = 10 degrees.
        tree->_treeSwayDurationMin = tree->_treeSwayDurationMax = 1.0f;
        tree->_treeStiffnessMin = tree->_treeStiffnessMax = 10.0f;
        platform._treesOnBlock.emplace_back(*tree);
        level.Begin();
    }
    Quaternion SwayRotation() const { return tree->_treeSwayContainer->transform().rotation(); }

    TestLevel level;
    PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
    PlatformBlock& platform = level.AddBlock<PlatformBlock>({4, 0, 0}, "Platform");
    DecorationTree* tree = nullptr;
};

TEST(PlatformBlock, HitsAndBumpsSwayItsTreesAcrossThePushAndThenBack) {
    Platform p;
    p.level.Move(p.player, Vector3::right());
    while (TestLevel::MoverOf(p.player).IsCurrentlyMoving()) p.level.Step();
    p.level.Advance(0.2);
    // Pushed along +x, the tree tilts about an axis across it (z), by stiffness times the curve.
    const Vector3 tilt = p.tree->_treeSwayContainer->transform().localEulerAngles();
    EXPECT_NEAR(tilt.x, 0.0f, 0.5f);
    // Euler angles may be reported as 350 instead of -10; DeltaAngle treats both as -10.
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, tilt.z), -10.0f, 1.0f);
    p.level.Advance(1.0);
    EXPECT_EQ(p.SwayRotation(), Quaternion::identity());

    // A bump sways them too.
    p.level.Move(p.player, Vector3::right());
    p.level.Advance(0.2);
    EXPECT_NE(p.SwayRotation(), Quaternion::identity());
}

TEST(PlatformBlock, ATreeHitAgainMidSwaySettlesUprightAfterwards) {
    Platform p;
    p.tree->NotifyCollision(Vector3::right());
    p.level.Advance(0.2);
    ASSERT_NE(p.SwayRotation(), Quaternion::identity());
    // The second hit arrives while the tree is tilted. If that tilt were taken as the rest pose,
    // the tree would end up leaning.
    p.tree->NotifyCollision(Vector3::forward());
    p.level.Advance(0.2);
    EXPECT_NE(p.SwayRotation(), Quaternion::identity());
    // Now 1.2 seconds after the second hit, longer than one sway lasts.
    p.level.Advance(1.0);
    EXPECT_EQ(p.SwayRotation(), Quaternion::identity());
}

TEST(PerspectiveBlock, TheInnerModelsSwellIn2DAndShrinkBackIn3D) {
    TestLevel level;
    PerspectiveBlock& block = level.AddBlock<PerspectiveBlock>({0, 0, 0});
    GameObject& container = GameObject::Create("Inner");
    container.transform().SetParent(&block.transform(), false);
    GameObject& inner = GameObject::Create("Cube");
    inner.transform().SetParent(&container.transform(), false);
    block._innerModelContainer = &container;
    block._innerModels.emplace_back(inner);
    level.Begin();
    // Lets the size reach its 3D value of 0.75 before the mode changes.
    level.Advance(1.5);
    EXPECT_NEAR(container.transform().localScale().x, 0.75f, 0.01f);

    Perspective::Change(Perspective::Mode::TwoDimensional);
    float largest = 0.0f;
    // The overshoot shows only for a few frames, so the largest scale is tracked on every step
    // instead of sampled once at the end.
    for (int i = 0; i < 120; ++i) {
        level.Step();
        largest = Mathf::Max(largest, container.transform().localScale().x);
    }
    EXPECT_GT(largest, 1.5f) << "elastic overshoot";
    EXPECT_NEAR(container.transform().localScale().x, 1.5f, 0.01f);

    Perspective::Change(Perspective::Mode::ThreeDimensional);
    // Still inside the pause, so the size has not yet left 1.5.
    level.Advance(0.25);
    EXPECT_NEAR(container.transform().localScale().x, 1.5f, 0.01f) << "a short pause first";
    level.Advance(1.2);
    EXPECT_NEAR(container.transform().localScale().x, 0.75f, 0.01f);

    // The inner models tumble.
    const Quaternion before = inner.transform().rotation();
    level.Advance(1.0);
    EXPECT_NE(inner.transform().rotation(), before);
}

}  // namespace
}  // namespace jorvel::test
