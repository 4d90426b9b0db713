#pragma once

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"

namespace jorvel {

// Root of a UI tree. A screen-space canvas covers the screen and is drawn over the frame; a
// world-space canvas is a rectangle (its RectTransform) placed in the scene by its transform.
// A canvas inside another canvas lays out and draws as part of the outer one.
class Canvas final : public Component {
    JORVEL_COMPONENT(Canvas)

    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Higher orders draw later, over lower ones.
    int sortingOrder = 0;
    // How a screen-space canvas maps its units to pixels.
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    float constantScaleFactor = 1.0f;
    Vector2 referenceResolution{1920.0f, 1080.0f};
    // 0 scales with the width, 1 with the height, between them in logarithmic proportion.
    float matchWidthOrHeight = 0.5f;

    bool isRootCanvas() const;
    // The outermost canvas at or above this one.
    Canvas& rootCanvas();
    // Pixels per canvas unit of a screen-space canvas; 1 in world space.
    float scaleFactor() const;
    // Size of a screen-space canvas in canvas units; the screen is Screen's width and height.
    Vector2 screenSpaceSize() const;
    // From the canvas's own space (origin at its pivot) to world space, or to screen pixels
    // (origin bottom left) for a screen-space canvas.
    Matrix4x4 canvasToWorldMatrix() const;

    void Visit(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace jorvel
