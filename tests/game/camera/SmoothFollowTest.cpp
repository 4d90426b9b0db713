/*
 * Checks that a follower eases toward a target position that is scaled per axis and shifted by an
 * offset, and that it reports arrival through a callback. A small scene holds the engine, the
 * target and the follower. Each test sets the tuning fields, starts the follow, advances engine
 * time and reads the rig's position.
 */
#include "game/camera/SmoothFollow.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace jorvel::test {
namespace {

struct FollowScene {
    // Declared first because members initialise in declaration order: the engine exists before the
    // initialisers below create objects.
    Engine engine;
    GameObject& target = GameObject::Create("Target");
    SmoothFollow& follow = GameObject::Create("Rig").AddComponent<SmoothFollow>();
    Transform& rig = follow.transform();
    int arrivals = 0;

    FollowScene() { target.transform().SetPosition({10.0f, 4.0f, 0.0f}); }
    void FollowWithArrivalCount() {
        // The callback captures this scene, so the scene must outlive the follow.
        follow.ChangeObjectToFollow(&target.transform(), [this] { ++arrivals; });
    }
};

TEST(SmoothFollow, GlidesToTheScaledTargetAndReportsTheArrivalOnce) {
    FollowScene scene;
    scene.follow._smoothAmount = 0.2f;
    scene.follow._maxSpeed = 100.0f;
    scene.follow._followVectorMultiplier = {1.0f, 0.0f, 1.0f};
    scene.follow._followOffset = {0.0f, 0.0f, 2.0f};
    scene.FollowWithArrivalCount();
    scene.engine.Advance(0.1);
    EXPECT_GT(scene.rig.position().x, 0.5f);
    EXPECT_LT(scene.rig.position().x, 9.0f);
    EXPECT_EQ(scene.arrivals, 0);

    scene.engine.Advance(3.0);
    // The goal is target times multiplier plus offset: (10, 4, 0) * (1, 0, 1) + (0, 0, 2) = (10,
    // 0, 2).
    EXPECT_LT(Vector3::Distance(scene.rig.position(), {10.0f, 0.0f, 2.0f}), 0.1f);
    EXPECT_EQ(scene.arrivals, 1);
    scene.target.transform().SetPosition({0.0f, 0.0f, 0.0f});
    scene.engine.Advance(3.0);
    EXPECT_EQ(scene.arrivals, 1) << "the callback is cleared once called";
}

TEST(SmoothFollow, TheSpeedCapLimitsTheWholeStepAndNoTargetStandsStill) {
    FollowScene scene;
    scene.follow._smoothAmount = 0.05f;
    scene.follow._maxSpeed = 2.0f;
    scene.FollowWithArrivalCount();
    scene.engine.Advance(1.0);
    // One second at 2 units per second allows 2 units, plus five percent slack. The length is
    // measured because a cap applied per axis could reach 2.83 on a diagonal.
    EXPECT_LE(scene.rig.position().magnitude(), 2.0f * 1.05f);
    EXPECT_GT(scene.rig.position().magnitude(), 1.5f);

    const Vector3 stopped = scene.rig.position();
    scene.follow.ChangeObjectToFollow(nullptr, nullptr);
    scene.engine.Advance(1.0);
    EXPECT_EQ(scene.rig.position(), stopped);
}

}  // namespace
}  // namespace jorvel::test
