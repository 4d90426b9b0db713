/*
 * Knocks a rigidbody block away along the collision direction, after storing its pose in the
 * player event for undo. Without a rigidbody the block gets no push, but its pose is still
 * recorded and put back.
 */
#include "game/blocks/CorruptionBlockMoveable.h"

#include "engine/physics/Rigidbody.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/blocks/CorruptionBlockMovableData.h"
#include "game/core/PlayerEvent.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(CorruptionBlockMoveable)

void CorruptionBlockMoveable::Visit(FieldVisitor& visitor) {
    BlockBase::Visit(visitor);
    visitor.Field("_rigidbody", _rigidbody);
}

void CorruptionBlockMoveable::Awake() {
    BlockBase::Awake();
    if (!_rigidbody) _rigidbody = GetComponent<Rigidbody>();
}

bool CorruptionBlockMoveable::IsLandable() const {
    // With no rigidbody there is no velocity to wait for, so the block counts as landable.
    return !_rigidbody || _rigidbody->velocity() == Vector3::zero();
}

void CorruptionBlockMoveable::OnCollision(GameObject& collider, Vector3 collisionDirection,
                                          const std::shared_ptr<PlayerEvent>& playerEvent) {
    // The pose has to be read before the impulse and the base reaction.
    if (playerEvent)
        playerEvent->ActionEvents.push_back(ActionEvent::Bind(
            *this, &CorruptionBlockMoveable::OnUndo,
            std::make_shared<CorruptionBlockMovableData>(transform().position(), transform().rotation())));
    // For a direction of length 1 the impulse is 10, so a body of mass 2 gains a speed of 5.
    if (_rigidbody) _rigidbody->AddForce(collisionDirection * ImpulseStrength, ForceMode::Impulse);
    BlockBase::OnCollision(collider, collisionDirection, playerEvent);
}

// The body comes back at rest: a velocity kept from the knock would carry it off again.
void CorruptionBlockMoveable::OnUndo(ActionData& rawData) {
    const auto& data = static_cast<const CorruptionBlockMovableData&>(rawData);
    if (_rigidbody) {
        // Kinematic while the pose is set, then dynamic again, whichever of the two it was before.
        _rigidbody->SetIsKinematic(true);
        _rigidbody->SetVelocity(Vector3::zero());
    }
    transform().SetPositionAndRotation(data.LastPosition, data.LastRotation);
    if (_rigidbody) _rigidbody->SetIsKinematic(false);
}

}  // namespace jorvel
