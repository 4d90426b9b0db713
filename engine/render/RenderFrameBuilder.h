#pragma once

#include <vector>

#include "engine/render/ContactShadows.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/VisiblePartFinder.h"

namespace jorvel {

class Material;
class MeshLibrary;

// Gathers draws into a RenderFrame: opaque instances of the same mesh and shading share one
// batch, ordered nearest first, with the parts of cubes that cannot be seen left out and
// contact shadows under and beside them;
// transparent ones are ordered back to front and share a batch while they run consecutively,
// and whatever is brighter than the glow threshold gets a glow halo. Buffers are kept between
// frames.
class RenderFrameBuilder {
public:
    // A halo reaches this far beyond the bounding sphere of what glows, in world units.
    static constexpr float haloReach = 1.2f;
    // ...and this far to either side of a glowing line.
    static constexpr float lineHaloReach = 0.3f;

    struct LinePoint {
        Vector3 position;
        float width;
        Color color;
        // Distance along the line from its start.
        float distance;
    };

    explicit RenderFrameBuilder(const MeshLibrary& meshes) : meshes_(meshes) {}

    static RenderFrame::Shading ShadingOf(const Material& material);
    static RenderFrame::Blend BlendOf(const Material& material);
    const MeshLibrary& meshes() const { return meshes_; }

    // Starts a frame seen through `view`; the frame's other settings are left as they were.
    void Begin(const RenderFrame::View& view);
    void AddInstance(int mesh, RenderFrame::Shading shading, RenderFrame::Blend blend, const Matrix4x4& model,
                     Color color, Color emission);
    // Draws the mesh's silhouette in `color` over whatever hides it (see RenderFrame::silhouettes).
    void AddSilhouette(int mesh, const Matrix4x4& model, Color color);
    // Appends triangles to the stream of that style and blend, drawn on surfaces (before what is
    // transparent) or not.
    std::vector<RenderFrame::StreamVertex>& StreamFor(RenderFrame::StreamStyle style, RenderFrame::Blend blend,
                                                      bool onSurfaces = false);
    // A camera-facing square of half size `radius` around `centre`, uv spanning 0..1.
    void AddBillboard(std::vector<RenderFrame::StreamVertex>& stream, Vector3 centre, float radius, Color color);
    // A band of `width` more on either side under a line, of the line's alpha times the colour's.
    struct Outline {
        float width;
        Color color;
    };

    // A band through the points facing the camera, dashed when `dashLength` is above 0.
    void AddLine(const std::vector<LinePoint>& points, float dashLength, RenderFrame::Blend blend,
                 Outline outline = {0.0f, Color()});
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

    // The order of the batch's instances from the last frame, kept while it still holds.
    struct Order {
        std::vector<std::uint32_t> indices;
    };

    RenderFrame::Batch& OpaqueBatch(int mesh, RenderFrame::Shading shading);
    void SortNearestFirst(RenderFrame::Batch& batch, Order& order);
    void DropUnseen(RenderFrame::Batch& batch);
    RenderFrame::Batch& NextTransparentBatch(int mesh, RenderFrame::Shading shading, RenderFrame::Blend blend);
    void AddHalo(int mesh, const Matrix4x4& model, Color excess);
    Color Excess(Color color) const;
    Vector3 ToCamera(Vector3 point) const;
    // Appends the band's quads; `widen` is added to every half width, uv.x is the distance
    // over `uvLength` (or 0.5 everywhere when that is 0).
    void AddBand(std::vector<RenderFrame::StreamVertex>& stream, const std::vector<LinePoint>& points, float widen,
                 float uvLength, bool halo);

    const MeshLibrary& meshes_;
    RenderFrame frame_;
    std::vector<PendingTransparent> transparent_;
    std::vector<Order> opaqueOrders_;
    std::vector<float> depths_;
    std::vector<RenderFrame::Instance> sorted_;
    // Batches of earlier frames, kept with their storage for the next transparent ones.
    std::vector<RenderFrame::Batch> spareTransparent_;
    VisiblePartFinder visibleParts_;
    std::vector<LinePoint> glowingLine_;
    std::vector<LinePoint> outlinedLine_;
    ContactShadows contactShadows_;
    std::vector<RenderFrame::StreamVertex> shadowDiscs_;
    std::vector<RenderFrame::StreamVertex> shadowShades_;
    std::vector<Vector3> bandSides_;
    Vector3 cameraRight_;
    Vector3 cameraUp_;
};

}  // namespace jorvel
