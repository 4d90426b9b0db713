#pragma once

#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiDrawList.h"

namespace jorvel {

class Canvas;
class Image;
class RawImage;
class RectTransform;
class Text;
class Transform;

// Turns canvases into UI geometry: depth first through active objects, parents before children,
// graphics in component order, CanvasGroup alpha multiplied down the tree.
class UiDrawListBuilder {
public:
    // `viewProjection` orders world-space canvases and, with the target's size in pixels, tells
    // how many pixels their text covers.
    UiDrawListBuilder(const Matrix4x4& viewProjection, Vector2 targetSize);

    // Root canvases in sorting order (UiSystem::RootCanvases).
    UiDrawList Build(const std::vector<Canvas*>& roots);

private:
    struct UvBox {
        float left = 0.0f, top = 0.0f, right = 1.0f, bottom = 1.0f;
    };

    void AddCanvas(Canvas& canvas);
    void AddSubtree(Transform& transform, float alpha, Canvas& canvas);
    void AddImage(Image& image, RectTransform& rect, const Matrix4x4& m, float alpha);
    void AddRawImage(RawImage& image, RectTransform& rect, const Matrix4x4& m, float alpha);
    void AddText(Text& text, RectTransform& rect, const Matrix4x4& m, float alpha, const Canvas& canvas);
    void AddQuad(const Matrix4x4& m, Rect area, UvBox uv, UvBox local, Color color, Vector4 params,
                 const UiTextureSource* texture, Vector2 shift = {});
    float PixelsPerUnit(const Matrix4x4& m, Vector2 at) const;

    Matrix4x4 viewProjection_;
    Vector2 targetSize_;
    UiDrawList list_;
};

}  // namespace jorvel
