#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"

namespace jorvel {

class Canvas;

// A UI element's rectangle, placed by anchors in its parent's rectangle. It sits beside the object's
// Transform: the layout writes the transform's local x and y (the pivot's place in the parent), and
// a move of the transform by anyone else (a tween, an animation) shifts the anchored position to
// match. Rotation and scale of the transform turn and size the rectangle about its pivot.
class RectTransform final : public Component {
    JORVEL_COMPONENT(RectTransform)

    // Fractions of the parent's rectangle: equal anchors pin a point, apart they stretch.
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    // The point of the rectangle, as fractions of its size, that the anchored position places.
    Vector2 pivot() const { return pivot_; }
    // The pivot's offset from the anchors' reference point, in the parent's units.
    Vector2 anchoredPosition();
    // Size beyond the span of the anchors (the size itself when they coincide).
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetPivot(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);

    // Lower-left and upper-right corners relative to the anchors; setting one keeps the other.
    Vector2 offsetMin();
    Vector2 offsetMax();
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // In the element's own space: the pivot at the origin.
    Rect rect() const;
    // Corners in the element's own space and in world space (screen pixels under a screen-space
    // canvas), in the order bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners();
    // Bounds in the root canvas's units, the origin at the canvas's lower-left corner.
    Rect canvasRect();

    // The outermost canvas above (or on) this element; null outside any canvas.
    Canvas* canvas() const;
    // From the element's own space to the root canvas's own space (origin at the canvas's pivot).
    Matrix4x4 localToCanvasMatrix();
    // From the element's own space to world space (screen pixels under a screen-space canvas).
    Matrix4x4 localToScreenOrWorldMatrix();

    // Writes the transform's local x and y from the anchors; the engine calls it before drawing.
    void SyncTransform();
    // The same two with the parent's rectangle already known, for the layout pass that goes down
    // the tree once instead of climbing it again for every element.
    void SyncTransform(const Rect& parent);
    Rect RectWithin(const Rect& parent) const;

    void Visit(FieldVisitor& visitor) override;

private:
    RectTransform* parentRect() const;
    Vector2 AnchorReference(const Rect& parent) const;
    // `parent`: the parent's rectangle when known, else looked up.
    Rect RectIn(const Rect* parent) const;
    void SyncChain();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};

    // What the last sync wrote and used, to tell a move by someone else from a layout change.
    bool synced_ = false;
    Vector2 syncedLocal_;
    Vector2 syncedAnchored_;
    Vector2 syncedReference_;
};

}  // namespace jorvel
