#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace jorvel {

enum class ForceMode {
    // Newtons, spread over one fixed step.
    Force,
    // Metres per second squared, spread over one fixed step, mass ignored.
    Acceleration,
    // Newton seconds, at once.
    Impulse,
    // Metres per second, at once, mass ignored.
    VelocityChange,
};

// A body moved by velocity, gravity and forces at every fixed step. There is no collision response:
// bodies pass through colliders. A kinematic body is moved only by its transform.
class Rigidbody final : public Component {
public:
    JORVEL_COMPONENT(Rigidbody)

    bool isKinematic() const { return isKinematic_; }
    // Making a body kinematic stops it: velocity and pending forces are dropped.
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    float mass() const { return mass_; }
    void SetMass(float mass);
    // Linear damping per second.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    Vector3 velocity() const { return velocity_; }
    void SetVelocity(Vector3 velocity);

    // Ignored on kinematic bodies.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

    void Visit(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void Integrate(float dt, Vector3 gravity);

    bool isKinematic_ = false;
    bool useGravity_ = true;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    Vector3 velocity_;
    // Acceleration to apply over the next step, from Force and Acceleration modes.
    Vector3 pendingAcceleration_;
    int worldIndex_ = -1;
};

}  // namespace jorvel
