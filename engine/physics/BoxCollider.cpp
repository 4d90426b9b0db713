#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(BoxCollider)

void BoxCollider::SetCenter(Vector3 center) {
    center_ = center;
    GeometryChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    GeometryChanged();
}

Bounds BoxCollider::bounds() const {
    const Matrix4x4& m = transform().localToWorldMatrix();
    Vector3 half = Vector3::Abs(size_) * 0.5f;
    // Most blocks are neither turned nor scaled: their box only moves.
    if (m(0, 0) == 1.0f && m(1, 1) == 1.0f && m(2, 2) == 1.0f && m(0, 1) == 0.0f && m(0, 2) == 0.0f &&
        m(1, 0) == 0.0f && m(1, 2) == 0.0f && m(2, 0) == 0.0f && m(2, 1) == 0.0f) {
        Vector3 centre(center_.x + m(0, 3), center_.y + m(1, 3), center_.z + m(2, 3));
        return {centre - half, centre + half};
    }
    Vector3 centre = m.MultiplyPoint3x4(center_);
    // Each world half-extent sums the absolute contributions of the local ones.
    Vector3 extent;
    for (int row = 0; row < 3; ++row)
        extent[row] = Mathf::Abs(m(row, 0)) * half.x + Mathf::Abs(m(row, 1)) * half.y + Mathf::Abs(m(row, 2)) * half.z;
    return {centre - extent, centre + extent};
}

void BoxCollider::Visit(FieldVisitor& visitor) {
    Collider::Visit(visitor);
    visitor.Field("center", center_);
    visitor.Field("size", size_);
    // The visitor may have written the fields directly.
    GeometryChanged();
}

}  // namespace jorvel
