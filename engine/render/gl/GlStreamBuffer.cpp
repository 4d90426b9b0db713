/*
 * Packs the frame's streams one after another into a single vertex buffer and draws each as a
 * range of it. Upload has to come before Draw in a frame, and the index given to Draw is the
 * stream's position in the uploaded list.
 */
#include "engine/render/gl/GlStreamBuffer.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace jorvel {

namespace {

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

GlStreamBuffer::GlStreamBuffer() {
    using Vertex = RenderFrame::StreamVertex;
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Locations 0, 1 and 2 must match the position, colour and uv inputs of the stream vertex
    // shader.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
    glBindVertexArray(0);
}

GlStreamBuffer::~GlStreamBuffer() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
}

void GlStreamBuffer::Upload(const std::vector<RenderFrame::Stream>& streams) {
    firstVertex_.clear();
    vertexCount_.clear();
    staging_.clear();
    for (const RenderFrame::Stream& stream : streams) {
        // Streams of 6 and 9 vertices start at 0 and 6; an empty stream still gets an entry, so
        // indices stay aligned with the list.
        firstVertex_.push_back(static_cast<int>(staging_.size()));
        vertexCount_.push_back(static_cast<int>(stream.vertices.size()));
        staging_.insert(staging_.end(), stream.vertices.begin(), stream.vertices.end());
    }
    // The ranges are already reset here, so an empty frame leaves only the old buffer contents
    // behind.
    if (staging_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    auto bytes = static_cast<GLsizeiptr>(staging_.size() * sizeof(RenderFrame::StreamVertex));
    // Orphan the old storage so the driver need not wait for last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, staging_.data());
}

void GlStreamBuffer::Draw(std::size_t streamIndex) const {
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, firstVertex_[streamIndex], vertexCount_[streamIndex]);
}

}  // namespace jorvel
