/*
 * Moves single rigid bodies by stepping the Engine and compares their velocity and position with
 * motion worked out by hand. Impulse and VelocityChange show in the velocity at once, while Force
 * waits for the next step and acts for that step only. Body creates each one at the origin without
 * gravity unless asked.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace jorvel::test {
namespace {

Rigidbody& Body(bool gravity = false) {
    Rigidbody& body = GameObject::Create("body").AddComponent<Rigidbody>();
    body.SetUseGravity(gravity);
    return body;
}

TEST(Rigidbody, ImpulseDividesByMassAndTheBodyCoasts) {
    Engine engine;
    Rigidbody& body = Body();
    body.SetMass(2);
    body.AddForce({10, 0, 0}, ForceMode::Impulse);
    EXPECT_EQ(body.velocity(), Vector3(5, 0, 0));
    engine.Advance(1.0, 50);
    EXPECT_NEAR(body.transform().position().x, 5.0f, 1e-3f);
    // VelocityChange ignores mass: 1 is added to 5 in full although the mass is 2.
    body.AddForce({1, 0, 0}, ForceMode::VelocityChange);
    EXPECT_EQ(body.velocity(), Vector3(6, 0, 0));
}

TEST(Rigidbody, ForcesActOverOneFixedStep) {
    Engine engine;
    Rigidbody& body = Body();
    body.SetMass(2);
    body.AddForce({0, 0, 100}, ForceMode::Force);
    EXPECT_EQ(body.velocity(), Vector3::zero()) << "applied at the next step";
    engine.Step(0.02);
    // Force / mass * step = 100 / 2 * 0.02 = 1.
    EXPECT_NEAR(body.velocity().z, 1.0f, 1e-5f);
    engine.Step(0.02);
    EXPECT_NEAR(body.velocity().z, 1.0f, 1e-5f) << "a force lasts one step";
}

TEST(Rigidbody, GravityAcceleratesFreeBodiesOnly) {
    Engine engine;
    Rigidbody& falling = Body(true);
    Rigidbody& floating = Body(false);
    engine.Advance(1.0, 50);
    EXPECT_NEAR(falling.velocity().y, -9.81f, 1e-3f);
    // Exact motion gives -4.905, but summing over steps of 0.02 drifts by about 0.098, which the
    // 0.15 tolerance allows.
    EXPECT_NEAR(falling.transform().position().y, -0.5f * 9.81f, 0.15f);
    EXPECT_EQ(floating.transform().position(), Vector3::zero());
    Physics::SetGravity({0, 0, 0});
    Vector3 velocity = falling.velocity();
    engine.Advance(0.2, 50);
    EXPECT_EQ(falling.velocity(), velocity);
}

TEST(Rigidbody, KinematicBodiesStopAndIgnoreForcesUntilReleased) {
    Engine engine;
    Rigidbody& body = Body(false);
    body.AddForce({0, 0, 10}, ForceMode::Impulse);
    engine.Advance(0.5, 50);
    // Putting a flung body back, as an undo does.
    body.SetIsKinematic(true);
    EXPECT_EQ(body.velocity(), Vector3::zero());
    body.transform().SetPosition({1, 2, 3});
    // A force given while kinematic must be dropped and not stored, or the body would fly off
    // after its release below.
    body.AddForce({0, 0, 10}, ForceMode::Impulse);
    engine.Advance(0.2, 50);
    body.SetIsKinematic(false);
    engine.Advance(0.2, 50);
    EXPECT_EQ(body.transform().position(), Vector3(1, 2, 3));
}

TEST(Rigidbody, DragSlowsAndDisabledBodiesDoNotMove) {
    Engine engine;
    Rigidbody& dragged = Body();
    dragged.SetDrag(1);
    dragged.SetVelocity({10, 0, 0});
    Rigidbody& disabled = Body();
    disabled.SetVelocity({10, 0, 0});
    disabled.SetEnabled(false);
    engine.Advance(1.0, 50);
    // Drag 1 over one second leaves about 10 / e = 3.68, and taking off 2% in each of 50 steps
    // leaves about 3.64, so the bounds of 3 and 4 admit either way of applying it.
    EXPECT_LT(dragged.velocity().x, 4.0f);
    EXPECT_GT(dragged.velocity().x, 3.0f);
    EXPECT_EQ(disabled.transform().position(), Vector3::zero());
}

}  // namespace
}  // namespace jorvel::test
