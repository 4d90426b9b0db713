#pragma once

#include <vector>

#include "engine/math/Gradient.h"
#include "engine/render/RenderFrameBuilder.h"
#include "engine/render/Renderer.h"

namespace jorvel {

// A polyline drawn as a band that faces the camera, coloured along its length by the gradient
// times the material's colour, plus the material's emission (a glowing line when bright).
class LineRenderer final : public Renderer {
    JORVEL_COMPONENT(LineRenderer)

    // Points are world positions; otherwise they are in the transform's space.
    bool useWorldSpace = true;
    // Joins the last point back to the first.
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Gradient colorGradient;
    // Length of one dash and its gap, in world units; 0 draws a solid line.
    float dashLength = 0.0f;
    // A band this much wider on either side drawn under the line, so that it reads over light
    // and dark alike; 0 draws none.
    float outlineWidth = 0.0f;
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.6f};

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    // Out of range indices are ignored.
    void SetPosition(int index, Vector3 position);
    void SetPositions(std::vector<Vector3> positions);
    const std::vector<Vector3>& positions() const { return positions_; }
    // A gradient running from one colour to the other.
    void SetColors(Color start, Color end);
    // The points in world space, as drawn (the loop's closing point not repeated).
    std::vector<Vector3> WorldPositions() const;

    void Draw(RenderFrameBuilder& builder) override;
    void Visit(FieldVisitor& visitor) override;

private:
    std::vector<Vector3> positions_;
    // The drawn points, kept between frames.
    std::vector<RenderFrameBuilder::LinePoint> line_;
};

}  // namespace jorvel
