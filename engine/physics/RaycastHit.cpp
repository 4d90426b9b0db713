/*
 * Reaches a hit's transform through its collider and presents the hit's fields to a visitor under
 * fixed names.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

Transform& RaycastHit::transform() const { return collider->transform(); }

void RaycastHit::Visit(FieldVisitor& visitor) {
    visitor.Field("collider", collider);
    visitor.Field("point", point);
    visitor.Field("normal", normal);
    visitor.Field("distance", distance);
}

}  // namespace jorvel
