/*
 * Stores the points of a line and turns them into a drawable band. Draw makes two passes over a
 * reused buffer: the first places the points in the world and sums the distance along them, the
 * second uses the total length to spread width and colour. The result goes to the frame builder
 * with the material's blend and the outline settings.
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
    // An index out of range reads as the origin instead of failing.
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) return;
    positions_[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

void LineRenderer::SetColors(Color start, Color end) {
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
    // Closing the loop takes one extra point, and needs at least three: with two it would just
    // retrace the line. For four points the count is 5, and index 4 wraps to point 0 below.
    const std::size_t count = positions_.size() + (loop && positions_.size() > 2 ? 1 : 0);
    if (count < 2) return;
    line_.resize(count);
    float length = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        Vector3 point = positions_[i % positions_.size()];
        if (!useWorldSpace) point = transform().TransformPoint(point);
        if (i > 0) length += Vector3::Distance(line_[i - 1].position, point);
        line_[i].position = point;
        line_[i].distance = length;
    }

    const Material& material = drawnMaterial();
    Color tint = material.color(), emission = material.drawnEmission();
    // Emission brightens the rgb only; opacity stays the gradient's alpha times the material's.
    emission.a = 0.0f;
    for (RenderFrameBuilder::LinePoint& point : line_) {
        // Points that all coincide give a length of 0, and the test avoids dividing by it.
        // Otherwise t runs from 0 to 1: widths 0.1 and 0.3 give 0.2 halfway along. A loop's
        // closing point has t = 1, so it takes the end width and colour where it meets the start.
        float t = length > 0.0f ? point.distance / length : 0.0f;
        point.width = Mathf::LerpUnclamped(startWidth, endWidth, t);
        point.color = colorGradient.Evaluate(t) * tint + emission;
    }
    builder.AddLine(line_, dashLength, RenderFrameBuilder::BlendOf(material), {outlineWidth, outlineColor});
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
    visitor.Field("outlineWidth", outlineWidth);
    visitor.Field("outlineColor", outlineColor);
}

}  // namespace jorvel
