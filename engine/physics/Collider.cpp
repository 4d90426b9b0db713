/*
 * Passes a collider's enabling, disabling, reshaping and trigger changes on to the current physics
 * world. Without a world the calls do nothing, though the trigger flag still changes.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->TriggerChanged(*this);
}

void Collider::Visit(FieldVisitor& visitor) {
    bool trigger = isTrigger_;
    visitor.Field("isTrigger", trigger);
    // Goes through the setter so that a value changed by the visitor also reaches the world's
    // trigger list.
    SetIsTrigger(trigger);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Remove(*this);
}

void Collider::GeometryChanged() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->ShapeChanged(*this);
}

}  // namespace jorvel
