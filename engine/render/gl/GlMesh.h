#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"

namespace jorvel {

// A mesh on the GPU, stored as many consecutive copies as the largest batch needs: copy k's
// vertices are numbered from k times the vertex count, so the vertex shader finds its
// instance from the vertex number and a batch is one plain draw call.
class GlMesh {
public:
    explicit GlMesh(const Mesh& mesh);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    // Draws `copies` copies; the program reads instance data from its first instance on.
    void Draw(int copies);
    // Draws one copy per mask with the mesh's parts its mask has set; returns the triangles.
    long long DrawParts(const std::vector<std::uint32_t>& masks);

    int vertexCount() const { return static_cast<int>(mesh_.vertices.size()); }
    bool cullBackFaces() const { return mesh_.cullBackFaces; }
    int triangleCount() const { return static_cast<int>(mesh_.triangleCount()); }

private:
    void Reserve(int copies);

    Mesh mesh_;
    unsigned int vertexArray_ = 0;
    unsigned int vertexBuffer_ = 0;
    unsigned int indexBuffer_ = 0;
    // The indices of the parts drawn, built every frame.
    unsigned int partIndexBuffer_ = 0;
    std::vector<std::uint32_t> partIndices_;
    int capacity_ = 0;
};

}  // namespace jorvel
