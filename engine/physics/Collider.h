#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

namespace jorvel {

class FieldVisitor;

// A solid or trigger volume. Only enabled colliders of active objects take part in queries and
// triggers; the object's layer decides which layer masks see it.
class Collider : public Component {
public:
    static constexpr std::string_view StaticTypeName = "Collider";

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // The collider's box in world space.
    virtual Bounds bounds() const = 0;

    void Visit(FieldVisitor& visitor) override;

protected:
    Collider() = default;

    void OnEnable() override;
    void OnDisable() override;
    // Tells the physics world that the shape changed, so the next query sees it.
    void GeometryChanged();

private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    // Slot in the physics world while registered, -1 otherwise.
    int worldIndex_ = -1;
};

}  // namespace jorvel
