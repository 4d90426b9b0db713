#include "engine/render/RenderFrameBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshLibrary.h"

namespace jorvel {

namespace {

float LargestScale(const Matrix4x4& m) {
    float largest = 0.0f;
    for (int column = 0; column < 3; ++column)
        largest = std::max(largest, m(0, column) * m(0, column) + m(1, column) * m(1, column) + m(2, column) * m(2, column));
    return std::sqrt(largest);
}

}  // namespace

void RenderFrameBuilder::Begin(const RenderFrame::View& view) {
    frame_.camera = view;
    // The view matrix's rows are the camera's axes in world space.
    cameraRight_ = Vector3(view.view(0, 0), view.view(0, 1), view.view(0, 2)).normalized();
    cameraUp_ = Vector3(view.view(1, 0), view.view(1, 1), view.view(1, 2)).normalized();
    for (RenderFrame::Batch& batch : frame_.opaque) batch.instances.clear();
    frame_.transparent.clear();
    for (RenderFrame::Stream& stream : frame_.streams) stream.vertices.clear();
    transparent_.clear();
}

void RenderFrameBuilder::AddInstance(int mesh, RenderFrame::Shading shading, RenderFrame::Blend blend,
                                     const Matrix4x4& model, Color color, Color emission) {
    Color total = color + emission;
    float threshold = frame_.glowThreshold;
    Color excess{std::max(total.r - threshold, 0.0f), std::max(total.g - threshold, 0.0f),
                 std::max(total.b - threshold, 0.0f), 1.0f};
    if (excess.r + excess.g + excess.b > 0.0f) AddHalo(mesh, model, excess);

    if (blend == RenderFrame::Blend::Opaque) {
        OpaqueBatch(mesh, shading).instances.push_back({model, color, emission});
        return;
    }
    float depth = Vector3::Dot(model.GetPosition() - frame_.camera.position, frame_.camera.forward);
    transparent_.push_back({depth, mesh, shading, blend, {model, color, emission}});
}

std::vector<RenderFrame::StreamVertex>& RenderFrameBuilder::StreamFor(RenderFrame::StreamStyle style,
                                                                      RenderFrame::Blend blend) {
    for (RenderFrame::Stream& stream : frame_.streams)
        if (stream.style == style && stream.blend == blend) return stream.vertices;
    frame_.streams.push_back({style, blend, {}});
    return frame_.streams.back().vertices;
}

void RenderFrameBuilder::AddBillboard(std::vector<RenderFrame::StreamVertex>& stream, Vector3 centre, float radius,
                                      Color color) {
    Vector3 right = cameraRight_ * radius, up = cameraUp_ * radius;
    RenderFrame::StreamVertex a{centre - right - up, color, {0, 0}}, b{centre - right + up, color, {0, 1}};
    RenderFrame::StreamVertex c{centre + right + up, color, {1, 1}}, d{centre + right - up, color, {1, 0}};
    stream.insert(stream.end(), {a, b, c, a, c, d});
}

RenderFrame& RenderFrameBuilder::Finish() {
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const PendingTransparent& a, const PendingTransparent& b) { return a.depth > b.depth; });
    for (const PendingTransparent& item : transparent_) {
        bool continues = !frame_.transparent.empty() && frame_.transparent.back().mesh == item.mesh &&
                         frame_.transparent.back().shading == item.shading &&
                         frame_.transparent.back().blend == item.blend;
        if (!continues) frame_.transparent.push_back({item.mesh, item.shading, item.blend, {}});
        frame_.transparent.back().instances.push_back(item.instance);
    }
    return frame_;
}

RenderFrame::Batch& RenderFrameBuilder::OpaqueBatch(int mesh, RenderFrame::Shading shading) {
    for (RenderFrame::Batch& batch : frame_.opaque)
        if (batch.mesh == mesh && batch.shading == shading) return batch;
    frame_.opaque.push_back({mesh, shading, RenderFrame::Blend::Opaque, {}});
    return frame_.opaque.back();
}

void RenderFrameBuilder::AddHalo(int mesh, const Matrix4x4& model, Color excess) {
    if (mesh < 0 || mesh >= meshes_.count()) return;
    Vector3 centre = model.GetPosition();
    float radius = meshes_.Get(mesh).boundingRadius() * LargestScale(model);
    Vector3 toCamera = frame_.camera.orthographic ? -frame_.camera.forward
                                                  : (frame_.camera.position - centre).normalized();
    // In front of the glowing thing, so that it does not hide its own halo.
    AddBillboard(StreamFor(RenderFrame::StreamStyle::Glow, RenderFrame::Blend::Additive), centre + toCamera * radius,
                 radius + haloReach, excess * frame_.glowIntensity);
}

}  // namespace jorvel
