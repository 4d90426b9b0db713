#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace jorvel {

// Draws a mesh of the render system's library ("Cube", "BevelCube", "Quad") at its transform.
// Renderers of the same mesh and shading are drawn together, whatever their materials' colours.
class MeshRenderer final : public Renderer {
    JORVEL_COMPONENT(MeshRenderer)

    // Above 0, the mesh stays findable: where something opaque hides it, its silhouette is drawn
    // over that in its colour at this alpha, and where it is in sight, that colour tints it
    // through whatever translucent lies in front.
    float silhouetteAlpha = 0.0f;

    const std::string& mesh() const { return mesh_; }
    void SetMesh(std::string mesh);

    void Draw(RenderFrameBuilder& builder) override;
    void Visit(FieldVisitor& visitor) override;

private:
    std::string mesh_ = "BevelCube";
    // The library's number for mesh_, looked up again when the library changes.
    int meshId_ = -1;
    int meshRevision_ = -1;
    bool reportedUnknownMesh_ = false;
};

}  // namespace jorvel
