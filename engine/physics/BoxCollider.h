#pragma once

#include "engine/physics/Collider.h"

namespace jorvel {

// A box given by its centre and size in the object's local space. Its world box is the axis-aligned
// box around the transformed corners, exact for the quarter-turn rotations blocks use.
class BoxCollider final : public Collider {
public:
    JORVEL_COMPONENT(BoxCollider)

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);

    Bounds bounds() const override;

    void Visit(FieldVisitor& visitor) override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace jorvel
