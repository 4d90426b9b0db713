#pragma once

#include <vector>

#include "engine/render/RenderFrame.h"

namespace jorvel {

class MeshLibrary;

// Gathers draws into a RenderFrame: opaque instances of the same mesh and shading share one
// batch, transparent ones are ordered back to front and share a batch while they run
// consecutively, and whatever is brighter than the glow threshold gets a glow halo. Buffers
// are kept between frames.
class RenderFrameBuilder {
public:
    // A halo reaches this far beyond the bounding sphere of what glows, in world units.
    static constexpr float haloReach = 1.2f;

    explicit RenderFrameBuilder(const MeshLibrary& meshes) : meshes_(meshes) {}

    // Starts a frame seen through `view`; the frame's other settings are left as they were.
    void Begin(const RenderFrame::View& view);
    void AddInstance(int mesh, RenderFrame::Shading shading, RenderFrame::Blend blend, const Matrix4x4& model,
                     Color color, Color emission);
    // Appends triangles to the stream of that style and blend.
    std::vector<RenderFrame::StreamVertex>& StreamFor(RenderFrame::StreamStyle style, RenderFrame::Blend blend);
    // A camera-facing square of half size `radius` around `centre`, uv spanning 0..1.
    void AddBillboard(std::vector<RenderFrame::StreamVertex>& stream, Vector3 centre, float radius, Color color);
    // Orders the transparent draws; the frame is ready to render afterwards.
    RenderFrame& Finish();

    RenderFrame& frame() { return frame_; }

private:
    struct PendingTransparent {
        float depth;
        int mesh;
        RenderFrame::Shading shading;
        RenderFrame::Blend blend;
        RenderFrame::Instance instance;
    };

    RenderFrame::Batch& OpaqueBatch(int mesh, RenderFrame::Shading shading);
    void AddHalo(int mesh, const Matrix4x4& model, Color excess);

    const MeshLibrary& meshes_;
    RenderFrame frame_;
    std::vector<PendingTransparent> transparent_;
    Vector3 cameraRight_;
    Vector3 cameraUp_;
};

}  // namespace jorvel
