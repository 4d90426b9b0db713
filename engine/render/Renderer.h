#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace jorvel {

class RenderFrameBuilder;

// Something drawn with a material. The material is shared (with every renderer given the same
// asset) until material() is asked for: that makes this renderer its own copy, which it then
// keeps, so changes reach this renderer only.
class Renderer : public Component {
public:
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    // Drops an own copy made by material().
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own instance, copied from the shared material on first use.
    Material& material();

    // The material that is drawn: the own copy, the shared one, or a plain lit one.
    const Material& drawnMaterial() const;
    virtual void Draw(RenderFrameBuilder& builder) = 0;

    void Visit(FieldVisitor& visitor) override;

protected:
    Renderer() = default;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

}  // namespace jorvel
