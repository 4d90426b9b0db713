/*
 * Turns a mesh name and a material into instances of the frame being built. Draw resolves the name
 * to the library's number and keeps it until the library's revision moves, while SetMesh and Visit
 * forget it because either may change the name.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/RenderFrameBuilder.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(MeshRenderer)

void MeshRenderer::SetMesh(std::string mesh) {
    mesh_ = std::move(mesh);
    meshRevision_ = -1;
    reportedUnknownMesh_ = false;
}

void MeshRenderer::Draw(RenderFrameBuilder& builder) {
    const MeshLibrary& meshes = builder.meshes();
    // Revisions count up from 0, so the -1 set elsewhere matches none and forces a lookup.
    if (meshRevision_ != meshes.revision()) {
        meshId_ = meshes.Find(mesh_);
        meshRevision_ = meshes.revision();
    }
    if (meshId_ == MeshLibrary::none) {
        if (!reportedUnknownMesh_) Log::Error("MeshRenderer on '" + name() + "': no mesh named '" + mesh_ + "'");
        // Keeps an unknown name from being logged again on every frame.
        reportedUnknownMesh_ = true;
        return;
    }
    const Material& material = drawnMaterial();
    if (material.shader() == Material::Shader::Sky) return;
    const Matrix4x4 model = transform().localToWorldMatrix();
    builder.AddInstance(meshId_, RenderFrameBuilder::ShadingOf(material), RenderFrameBuilder::BlendOf(material), model,
                        material.color(), material.drawnEmission());
    if (silhouetteAlpha > 0.0f) {
        // Emission can push the sum past 1, so it is clamped; the material's alpha gives way to
        // silhouetteAlpha.
        Color drawn = material.color() + material.drawnEmission();
        builder.AddSilhouette(meshId_, model,
                              {Mathf::Clamp01(drawn.r), Mathf::Clamp01(drawn.g), Mathf::Clamp01(drawn.b), silhouetteAlpha});
    }
}

void MeshRenderer::Visit(FieldVisitor& visitor) {
    Renderer::Visit(visitor);
    visitor.Field("mesh", mesh_);
    visitor.Field("silhouetteAlpha", silhouetteAlpha);
    meshRevision_ = -1;
    reportedUnknownMesh_ = false;
}

}  // namespace jorvel
