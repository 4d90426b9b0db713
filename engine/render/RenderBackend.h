#pragma once

#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderStats.h"

namespace jorvel {

class MeshLibrary;
struct RenderFrame;

// Draws gathered frames. The GL backend draws for real; the headless one only keeps count.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Render(const RenderFrame& frame, const MeshLibrary& meshes) = 0;
    // The picture of the last Render; empty when there is none.
    virtual PixelBuffer ReadPixels() = 0;
    virtual RenderStats stats() const = 0;
};

}  // namespace jorvel
