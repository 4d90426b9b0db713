/*
 * Moves its object along its own up axis every frame by _speed times the frame time, which keeps
 * the pace independent of frame rate.
 */
#include "game/environment/CreditScroller.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(CreditScroller)

void CreditScroller::Update() { transform().Translate(Vector3::up() * (_speed * Time::deltaTime())); }

void CreditScroller::Visit(FieldVisitor& visitor) { visitor.Field("_speed", _speed); }

}  // namespace jorvel
