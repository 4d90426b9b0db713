#pragma once

#include <vector>

#include "engine/render/RenderFrame.h"

namespace jorvel {

// Every instance of a frame in one texture buffer, six RGBA32F texels each, read by the mesh
// vertex shader. Batches are ranges of it.
class GlInstanceBuffer {
public:
    GlInstanceBuffer();
    ~GlInstanceBuffer();
    GlInstanceBuffer(const GlInstanceBuffer&) = delete;
    GlInstanceBuffer& operator=(const GlInstanceBuffer&) = delete;

    // Uploads the batches in order; FirstInstance(i) is where batch i starts.
    void Upload(const std::vector<const std::vector<RenderFrame::Batch>*>& batchLists);
    int FirstInstance(std::size_t batchIndex) const { return firstInstance_[batchIndex]; }
    void Bind(int textureUnit) const;

private:
    unsigned int buffer_ = 0;
    unsigned int texture_ = 0;
    std::vector<RenderFrame::Instance> staging_;
    std::vector<int> firstInstance_;
};

}  // namespace jorvel
