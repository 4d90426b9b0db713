/*
 * Flattens the instances of all batches into one array, uploads it once per frame and remembers
 * where each batch starts.
 */
#include "engine/render/gl/GlInstanceBuffer.h"

#include <epoxy/gl.h>

namespace jorvel {

GlInstanceBuffer::GlInstanceBuffer() {
    glGenBuffers(1, &buffer_);
    glGenTextures(1, &texture_);
    glBindBuffer(GL_TEXTURE_BUFFER, buffer_);
    // Gives the buffer room for one instance, so the texture has storage behind it before the
    // first upload.
    glBufferData(GL_TEXTURE_BUFFER, sizeof(RenderFrame::Instance), nullptr, GL_STREAM_DRAW);
    glBindTexture(GL_TEXTURE_BUFFER, texture_);
    glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, buffer_);
}

GlInstanceBuffer::~GlInstanceBuffer() {
    glDeleteTextures(1, &texture_);
    glDeleteBuffers(1, &buffer_);
}

void GlInstanceBuffer::Upload(const std::vector<const std::vector<RenderFrame::Batch>*>& batchLists) {
    staging_.clear();
    firstInstance_.clear();
    for (const auto* batches : batchLists) {
        for (const RenderFrame::Batch& batch : *batches) {
            // Batches of 3, 2 and 4 instances start at 0, 3 and 5. An empty batch still gets an
            // entry, which keeps the numbering in step with the lists.
            firstInstance_.push_back(static_cast<int>(staging_.size()));
            staging_.insert(staging_.end(), batch.instances.begin(), batch.instances.end());
        }
    }
    if (staging_.empty()) return;
    auto bytes = static_cast<GLsizeiptr>(staging_.size() * sizeof(RenderFrame::Instance));
    glBindBuffer(GL_TEXTURE_BUFFER, buffer_);
    // Orphan the old storage so the driver need not wait for last frame's draws.
    glBufferData(GL_TEXTURE_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    // The texture refers to the buffer object, so it sees the new storage without another
    // glTexBuffer call.
    glBufferSubData(GL_TEXTURE_BUFFER, 0, bytes, staging_.data());
}

void GlInstanceBuffer::Bind(int textureUnit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(textureUnit));
    glBindTexture(GL_TEXTURE_BUFFER, texture_);
}

}  // namespace jorvel
