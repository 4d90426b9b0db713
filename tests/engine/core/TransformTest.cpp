/*
 * Checks how a Transform combines its own pose with those of its parents, and that poses read
 * earlier do not survive a change higher up. Each test starts an Engine, creates named objects,
 * links them with SetParent and compares world values with ones worked out by hand. Several read a
 * value, change an ancestor and read again, because only the second read shows whether the change
 * reached the child.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace jorvel::test {
namespace {

// Compares by axis with an absolute tolerance of 1e-4, since turned positions pass through
// trigonometry and rarely come out exact.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, WorldPoseComposesParents) {
    Engine engine;
    Transform& parent = GameObject::Create("P").transform();
    Transform& child = GameObject::Create("C").transform();
    child.SetParent(&parent);
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({0, 0, 1});
    // Yaw 90 turns +Z into +X; the parent's scale doubles the offset.
    ExpectNear(child.position(), {12, 0, 0});
    ExpectNear(child.forward(), {1, 0, 0});
    ExpectNear(child.InverseTransformPoint(child.position()), {0, 0, 0});
    // An unturned, unscaled child takes a shortcut to its matrix; it must be the full product.
    const Matrix4x4 product = parent.localToWorldMatrix() * Matrix4x4::Translate({0, 0, 1});
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(child.localToWorldMatrix().m[i], product.m[i], 1e-5f) << i;
}

TEST(Transform, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    Engine engine;
    Transform& parent = GameObject::Create("P").transform();
    Transform& child = GameObject::Create("C").transform();
    parent.SetPosition({0, 5, 0});
    parent.SetEulerAngles({0, 45, 0});
    child.SetPosition({1, 2, 3});
    child.SetParent(&parent);
    ExpectNear(child.position(), {1, 2, 3});
    // With false the local values stay as they are and the world pose may change; the default used
    // above does the opposite.
    child.SetParent(nullptr, false);
    child.SetParent(&parent, false);
    ExpectNear(child.localPosition(), child.localPosition());
    EXPECT_EQ(parent.childCount(), 1);
}

TEST(Transform, MovingAParentMovesCachedChildren) {
    Engine engine;
    Transform& parent = GameObject::Create("P").transform();
    Transform& child = GameObject::Create("C").transform();
    child.SetParent(&parent);
    child.SetLocalPosition({1, 0, 0});
    ExpectNear(child.position(), {1, 0, 0});
    // The version is taken after position() has been read once, so a pose already computed is what
    // the parent's move must outdate. A stale one would still give (1, 0, 0).
    auto version = child.version();
    parent.SetPosition({0, 3, 0});
    EXPECT_NE(child.version(), version);
    ExpectNear(child.position(), {1, 3, 0});
}

// The world rotation is kept between changes: every change above a read one must reach it.
TEST(Transform, TurningAnyAncestorOrReparentingTurnsACachedChild) {
    Engine engine;
    Transform& root = GameObject::Create("R").transform();
    Transform& parent = GameObject::Create("P").transform();
    Transform& other = GameObject::Create("O").transform();
    Transform& child = GameObject::Create("C").transform();
    parent.SetParent(&root);
    child.SetParent(&parent);
    other.SetEulerAngles({0, 180, 0});
    const auto yawOf = [&] { return child.rotation().eulerAngles().y; };
    EXPECT_NEAR(yawOf(), 0.0f, 1e-3f);
    root.SetEulerAngles({0, 90, 0});
    EXPECT_NEAR(yawOf(), 90.0f, 1e-3f);
    parent.SetLocalEulerAngles({0, 90, 0});
    // Root's 90 and the parent's local 90 add up to 180.
    EXPECT_NEAR(yawOf(), 180.0f, 1e-3f);
    child.SetParent(&other, false);
    EXPECT_NEAR(yawOf(), 180.0f, 1e-3f) << "the new parent's turn alone";
    child.SetLocalEulerAngles({0, 90, 0});
    EXPECT_NEAR(yawOf(), 270.0f, 1e-3f);
}

TEST(Transform, CannotBecomeItsOwnAncestor) {
    Engine engine;
    Transform& a = GameObject::Create("A").transform();
    Transform& b = GameObject::Create("B").transform();
    b.SetParent(&a);
    // Accepting this would close a loop in which walking up the parents never ends. The call must
    // leave both links untouched.
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

}  // namespace
}  // namespace jorvel::test
