/*
 * Puts a mesh into GPU buffers as many repeated copies and draws a whole batch of them with one
 * indexed call. Both draw methods first let Reserve grow the buffers, then bind an index buffer:
 * the fixed one for whole copies, or one refilled at each call for chosen parts. The vertex array
 * keeps the attribute layout and whichever index buffer was bound last. All of it needs the GL
 * context current, destruction included.
 */
#include "engine/render/gl/GlMesh.h"

#include <epoxy/gl.h>

#include <bit>
#include <cstddef>

namespace jorvel {

namespace {

constexpr int minimumCopies = 64;

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

GlMesh::GlMesh(const Mesh& mesh) : mesh_(mesh) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glGenBuffers(1, &partIndexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex), Offset(offsetof(Mesh::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex), Offset(offsetof(Mesh::Vertex, normal)));
    // The index buffer binding belongs to the bound vertex array, so this must come before the
    // vertex array is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindVertexArray(0);
    Reserve(minimumCopies);
}

GlMesh::~GlMesh() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &partIndexBuffer_);
}

void GlMesh::Reserve(int copies) {
    if (copies <= capacity_) return;
    // Capacity doubles, so a slowly growing batch rarely rebuilds the buffers: 200 copies asked of
    // 64 go through 128 to 256.
    int capacity = capacity_ == 0 ? minimumCopies : capacity_;
    while (capacity < copies) capacity *= 2;
    capacity_ = capacity;

    std::vector<Mesh::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(mesh_.vertices.size() * static_cast<std::size_t>(capacity));
    indices.reserve(mesh_.indices.size() * static_cast<std::size_t>(capacity));
    for (int copy = 0; copy < capacity; ++copy) {
        // Indices shift by the vertices already stored: with 24 vertices in the mesh, index 5 of
        // copy 2 becomes 53.
        auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), mesh_.vertices.begin(), mesh_.vertices.end());
        for (std::uint32_t index : mesh_.indices) indices.push_back(first + index);
    }
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Mesh::Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
}

void GlMesh::Draw(int copies) {
    Reserve(copies);
    glBindVertexArray(vertexArray_);
    // DrawParts may have left its own index buffer in the vertex array, so this one is bound
    // again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glDrawElements(GL_TRIANGLES, copies * static_cast<GLsizei>(mesh_.indices.size()), GL_UNSIGNED_INT, nullptr);
}

long long GlMesh::DrawParts(const std::vector<std::uint32_t>& masks) {
    Reserve(static_cast<int>(masks.size()));
    partIndices_.clear();
    const auto vertices = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (std::size_t copy = 0; copy < masks.size(); ++copy) {
        const std::uint32_t first = static_cast<std::uint32_t>(copy) * vertices;
        // Each round clears the lowest set bit, so mask 0b1010 visits parts 1 and 3. A set bit
        // must have a part behind it, as the lookup is not checked.
        for (std::uint32_t mask = masks[copy]; mask != 0; mask &= mask - 1) {
            const Mesh::Part& part = mesh_.parts[static_cast<std::size_t>(std::countr_zero(mask))];
            for (std::uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i)
                partIndices_.push_back(first + mesh_.indices[i]);
        }
    }
    // When no mask selects an index there is nothing to draw, and the buffer is left alone.
    if (partIndices_.empty()) return 0;
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, partIndexBuffer_);
    auto bytes = static_cast<GLsizeiptr>(partIndices_.size() * sizeof(std::uint32_t));
    // Orphan the old storage so the driver need not wait for last frame's draws.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, bytes, partIndices_.data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(partIndices_.size()), GL_UNSIGNED_INT, nullptr);
    return static_cast<long long>(partIndices_.size() / 3);
}

}  // namespace jorvel
