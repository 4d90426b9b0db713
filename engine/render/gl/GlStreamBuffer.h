#pragma once

#include <vector>

#include "engine/render/RenderFrame.h"

namespace jorvel {

// Geometry rebuilt every frame (lines, particles): all streams of a frame are uploaded at once
// and drawn as ranges of one buffer.
class GlStreamBuffer {
public:
    GlStreamBuffer();
    ~GlStreamBuffer();
    GlStreamBuffer(const GlStreamBuffer&) = delete;
    GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

    // Remembers where each stream starts.
    void Upload(const std::vector<RenderFrame::Stream>& streams);
    void Draw(std::size_t streamIndex) const;

private:
    unsigned int vertexArray_ = 0;
    unsigned int vertexBuffer_ = 0;
    std::vector<int> firstVertex_;
    std::vector<int> vertexCount_;
    std::vector<RenderFrame::StreamVertex> staging_;
};

}  // namespace jorvel
