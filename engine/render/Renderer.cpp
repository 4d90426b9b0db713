/*
 * Keeps a renderer's material, shared until someone asks to change it, and lists the renderer with
 * the RenderSystem while it is enabled.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderSystem.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

namespace {

const Material& PlainMaterial() {
    static const Material plain;
    return plain;
}

}  // namespace

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // Clearing the flag makes the next material() call copy the new material rather than edit the
    // shared one.
    ownsMaterial_ = false;
}

Material& Renderer::material() {
    if (!ownsMaterial_) {
        // After this copy, sharedMaterial() returns the renderer's own instance too.
        material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return *material_;
}

const Material& Renderer::drawnMaterial() const { return material_ ? *material_ : PlainMaterial(); }

void Renderer::Visit(FieldVisitor& visitor) { visitor.Field("material", material_); }

void Renderer::OnEnable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Add(*this);
}

void Renderer::OnDisable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Remove(*this);
}

}  // namespace jorvel
