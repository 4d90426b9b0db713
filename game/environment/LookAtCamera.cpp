/*
 * Each frame, eases the object's rotation towards the direction of the main camera, and holds it
 * still when there is no camera.
 */
#include "game/environment/LookAtCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(LookAtCamera)

void LookAtCamera::Update() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Vector3 towards = camera->transform().position() - transform().position();
    // A zero vector has no direction to look along.
    if (towards == Vector3::zero()) return;
    const Vector3 euler = Vector3::Scale(Quaternion::LookRotation(towards, Vector3::up()).eulerAngles(), AxisFactors);
    Quaternion target = Quaternion::Euler(euler);
    if (_flip) target = target * Quaternion::AngleAxis(180.0f, Vector3::up());
    // The share of the old rotation that stays: with _drag 0.1 it is 0.9 after 1/60 s and 0.81
    // after 1/30 s, the same as two short frames.
    const float keep = Mathf::Pow(1.0f - _drag, 60.0f * Time::deltaTime());
    transform().SetRotation(Quaternion::Lerp(target, transform().rotation(), keep));
}

void LookAtCamera::Visit(FieldVisitor& visitor) {
    visitor.Field("_flip", _flip);
    visitor.Field("_drag", _drag);
    visitor.Field("AxisFactors", AxisFactors);
}

}  // namespace jorvel
