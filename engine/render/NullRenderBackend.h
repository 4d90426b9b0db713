#pragma once

#include "engine/render/RenderBackend.h"

namespace jorvel {

// The headless stand-in: no window, no GL. It counts what the GL backend would draw, so
// batching can be checked without a display.
class NullRenderBackend final : public RenderBackend {
public:
    void Render(const RenderFrame& frame, const MeshLibrary& meshes) override;
    PixelBuffer ReadPixels() override { return {}; }
    RenderStats stats() const override { return stats_; }

private:
    RenderStats stats_;
};

}  // namespace jorvel
