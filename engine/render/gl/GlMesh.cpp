/*
 * Keeps a mesh on the GPU as repeated copies, so that one indexed draw covers a whole batch. The
 * constructor records the vertex layout and reserves a first set of copies; Draw grows the buffers
 * when a batch is larger. The CPU copy in mesh_ is kept because each growth rebuilds both buffers
 * from it.
 */
#include "engine/render/gl/GlMesh.h"

#include <epoxy/gl.h>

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
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex), Offset(offsetof(Mesh::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex), Offset(offsetof(Mesh::Vertex, normal)));
    // The vertex array remembers this binding, so it must be made while the array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindVertexArray(0);
    Reserve(minimumCopies);
}

GlMesh::~GlMesh() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

// Capacity doubles and never shrinks: from 64, a batch of 100 gives 128, and batches up to that
// size then need no upload.
void GlMesh::Reserve(int copies) {
    if (copies <= capacity_) return;
    int capacity = capacity_ == 0 ? minimumCopies : capacity_;
    while (capacity < copies) capacity *= 2;
    capacity_ = capacity;

    std::vector<Mesh::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(mesh_.vertices.size() * static_cast<std::size_t>(capacity));
    indices.reserve(mesh_.indices.size() * static_cast<std::size_t>(capacity));
    for (int copy = 0; copy < capacity; ++copy) {
        // Shifts the indices to this copy's own vertices: with 24 vertices per copy, index 5 in
        // copy 2 becomes 48 + 5 = 53.
        auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), mesh_.vertices.begin(), mesh_.vertices.end());
        for (std::uint32_t index : mesh_.indices) indices.push_back(first + index);
    }
    // Binding the vertex array also brings back its index buffer, which the element upload below
    // relies on.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Mesh::Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
}

void GlMesh::Draw(int copies) {
    Reserve(copies);
    glBindVertexArray(vertexArray_);
    // The copies lie one after another, so a smaller batch just draws the leading part of the
    // index buffer.
    glDrawElements(GL_TRIANGLES, copies * static_cast<GLsizei>(mesh_.indices.size()), GL_UNSIGNED_INT, nullptr);
}

}  // namespace jorvel
