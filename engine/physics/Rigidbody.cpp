/*
 * Keeps a body's motion state and advances it when the physics world calls Integrate. AddForce
 * either changes the velocity at once or gathers acceleration for the next step. Enabling and
 * disabling register the body with the world and take it out.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(Rigidbody)

void Rigidbody::SetIsKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    if (kinematic) {
        velocity_ = Vector3::zero();
        pendingAcceleration_ = Vector3::zero();
    }
}

// The floor keeps the divisions by mass_ in AddForce away from zero.
void Rigidbody::SetMass(float mass) { mass_ = Mathf::Max(mass, 1e-7f); }

void Rigidbody::SetDrag(float drag) { drag_ = Mathf::Max(drag, 0.0f); }

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!isKinematic_) velocity_ = velocity;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
        // A force of 10 on mass 2 adds 5 to the pending acceleration, which over a 0.02 step
        // becomes 0.1 of velocity. The same value as an Impulse adds 5 at once.
        case ForceMode::Force: pendingAcceleration_ += force / mass_; break;
        case ForceMode::Acceleration: pendingAcceleration_ += force; break;
        case ForceMode::Impulse: velocity_ += force / mass_; break;
        case ForceMode::VelocityChange: velocity_ += force; break;
    }
}

void Rigidbody::Integrate(float dt, Vector3 gravity) {
    if (isKinematic_) return;
    Vector3 acceleration = pendingAcceleration_ + (useGravity_ ? gravity : Vector3::zero());
    // Cleared once read, so a force acts for a single step unless it is added again.
    pendingAcceleration_ = Vector3::zero();
    velocity_ += acceleration * dt;
    // Drag 2 over a 0.02 step keeps 0.96 of the velocity. Drag 100 would give -1; the clamp makes
    // that 0, so damping never reverses the motion.
    velocity_ *= Mathf::Clamp01(1.0f - drag_ * dt);
    if (velocity_.sqrMagnitude() > 0.0f) transform().SetPosition(transform().position() + velocity_ * dt);
}

void Rigidbody::Visit(FieldVisitor& visitor) {
    bool kinematic = isKinematic_;
    visitor.Field("isKinematic", kinematic);
    SetIsKinematic(kinematic);
    visitor.Field("useGravity", useGravity_);
    float mass = mass_;
    visitor.Field("mass", mass);
    SetMass(mass);
    float drag = drag_;
    visitor.Field("drag", drag);
    SetDrag(drag);
    visitor.Field("velocity", velocity_);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Remove(*this);
}

}  // namespace jorvel
