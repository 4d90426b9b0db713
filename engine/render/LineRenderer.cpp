/*
 * Stores a polyline and turns it into width, colour and distance samples for the frame builder.
 * Draw fetches the points in world space, closes the loop if asked, measures the distance along
 * the line, and uses the fraction of the total to blend width and gradient.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderFrameBuilder.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(LineRenderer)

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(count, 0))); }

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) return;
    positions_[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

void LineRenderer::SetColors(Color start, Color end) {
    // Colour and alpha have separate key lists, so the alpha of both ends is passed again in the
    // second one.
    colorGradient.SetKeys({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions_;
    std::vector<Vector3> world;
    world.reserve(positions_.size());
    for (Vector3 p : positions_) world.push_back(transform().TransformPoint(p));
    return world;
}

void LineRenderer::Draw(RenderFrameBuilder& builder) {
    std::vector<Vector3> points = WorldPositions();
    // With two points the closing segment would only retrace the first, so a loop needs at least
    // three.
    if (loop && points.size() > 2) points.push_back(points.front());
    if (points.size() < 2) return;

    std::vector<float> along(points.size(), 0.0f);
    // Running distance from the start: segments of 3 and 1 give 0, 3, 4, and so fractions 0, 0.75
    // and 1 below.
    for (std::size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + Vector3::Distance(points[i - 1], points[i]);
    float length = along.back();

    const Material& material = drawnMaterial();
    Color tint = material.color(), emission = material.drawnEmission();
    // Emission adds brightness only; its alpha must not raise the line's opacity.
    emission.a = 0.0f;
    std::vector<RenderFrameBuilder::LinePoint> line;
    line.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // When all points coincide the length is zero, and every point takes the start values.
        float t = length > 0.0f ? along[i] / length : 0.0f;
        line.push_back({points[i], Mathf::LerpUnclamped(startWidth, endWidth, t),
                        colorGradient.Evaluate(t) * tint + emission, along[i]});
    }
    builder.AddLine(line, dashLength, RenderFrameBuilder::BlendOf(material));
}

void LineRenderer::Visit(FieldVisitor& visitor) {
    Renderer::Visit(visitor);
    visitor.Field("positions", positions_);
    visitor.Field("useWorldSpace", useWorldSpace);
    visitor.Field("loop", loop);
    visitor.Field("startWidth", startWidth);
    visitor.Field("endWidth", endWidth);
    visitor.Field("colorGradient", colorGradient);
    visitor.Field("dashLength", dashLength);
}

}  // namespace jorvel
