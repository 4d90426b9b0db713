/*
 * Turns canvases into one flat list of triangles grouped into batches by texture. Build orders the
 * canvases, AddCanvas opens an entry for each, and AddSubtree walks its objects parent first,
 * passing alpha down and handing images and texts to functions that end in AddQuad. AddQuad relies
 * on the last canvas entry being the open one and on batches and vertices being appended in
 * drawing order. Batches hold plain pointers to textures owned by sprites and glyph atlases, so
 * those must outlive the list.
 */
#include "engine/ui/UiDrawListBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace jorvel {

namespace {

constexpr float kFullFill = 1.0f;

Vector4 Params(UiVertexMode mode, float radialAmount = kFullFill, float originAngle = 0.0f, float direction = 1.0f) {
    return {static_cast<float>(mode), radialAmount, originAngle, direction};
}

// Raster sizes for world-space text: each step about an eighth apart, so zooming reuses atlases.
int WorldPixelSize(float wanted) {
    static constexpr int kSizes[] = {8,  9,  10, 11, 12, 14, 16, 18,  20,  22,  24,  28,  32,  36, 40,
                                     44, 48, 56, 64, 72, 80, 96, 112, 128, 144, 160, 192, 224, 256};
    // Takes the smallest size that is large enough, so glyphs are shrunk and not enlarged: 33
    // becomes 36. Beyond 256 the last size is used and glyphs do get enlarged.
    for (int size : kSizes)
        if (static_cast<float>(size) >= wanted) return size;
    return kSizes[std::size(kSizes) - 1];
}

float RadialOriginAngle(int origin) {
    // Angles run anticlockwise from the right, with y up. Values other than 1, 2 and 3 start at
    // the bottom.
    switch (origin) {
        case 1: return 0.0f;
        case 2: return Mathf::PI * 0.5f;
        case 3: return Mathf::PI;
        default: return -Mathf::PI * 0.5f;
    }
}

}  // namespace

UiDrawListBuilder::UiDrawListBuilder(const Matrix4x4& viewProjection, Vector2 targetSize)
    : viewProjection_(viewProjection), targetSize_(targetSize) {}

UiDrawList UiDrawListBuilder::Build(const std::vector<Canvas*>& roots) {
    list_ = {};
    std::vector<std::pair<Canvas*, float>> world;
    for (Canvas* canvas : roots)
        if (canvas->renderMode == Canvas::RenderMode::WorldSpace) {
            // With a perspective projection clip.w grows with distance from the camera, so it
            // serves as depth. It only decides between canvases of equal sortingOrder, and full
            // ties keep the order of the roots.
            Vector4 clip = viewProjection_ * Vector4(canvas->transform().position(), 1.0f);
            world.emplace_back(canvas, clip.w);
        }
    std::stable_sort(world.begin(), world.end(), [](const auto& a, const auto& b) {
        if (a.first->sortingOrder != b.first->sortingOrder) return a.first->sortingOrder < b.first->sortingOrder;
        return a.second > b.second;
    });
    for (auto& [canvas, depth] : world) AddCanvas(*canvas);
    // Overlay canvases are not sorted here, so the caller's order decides which lies on top.
    for (Canvas* canvas : roots)
        if (canvas->renderMode == Canvas::RenderMode::ScreenSpaceOverlay) AddCanvas(*canvas);
    return std::move(list_);
}

void UiDrawListBuilder::AddCanvas(Canvas& canvas) {
    UiCanvasDraw draw;
    draw.worldSpace = canvas.renderMode == Canvas::RenderMode::WorldSpace;
    draw.firstBatch = static_cast<int>(list_.batches.size());
    list_.canvases.push_back(draw);
    AddSubtree(canvas.transform(), 1.0f, canvas);
    // The entry was copied into the list with a count of zero, so the count is set on the stored
    // one, once the subtree has added its batches.
    list_.canvases.back().batchCount = static_cast<int>(list_.batches.size()) - draw.firstBatch;
}

void UiDrawListBuilder::AddSubtree(Transform& transform, float alpha, Canvas& canvas) {
    GameObject& object = transform.gameObject();
    if (!object.activeInHierarchy()) return;
    alpha = CanvasGroup::Apply(object, alpha);
    // Hides the whole subtree, children included, since their alpha derives from this one.
    if (alpha <= 0.0f) return;
    if (auto* rect = object.GetComponent<RectTransform>()) {
        Matrix4x4 m = rect->localToScreenOrWorldMatrix();
        for (const auto& component : object.components()) {
            if (!component->isActiveAndEnabled()) continue;
            if (auto* image = dynamic_cast<Image*>(component.get())) AddImage(*image, *rect, m, alpha);
            else if (auto* raw = dynamic_cast<RawImage*>(component.get())) AddRawImage(*raw, *rect, m, alpha);
            else if (auto* text = dynamic_cast<Text*>(component.get())) AddText(*text, *rect, m, alpha, canvas);
        }
    }
    // Children come after their parent's own graphics and so draw over them. This also runs for
    // objects without a RectTransform.
    for (Transform* child : transform.children()) AddSubtree(*child, alpha, canvas);
}

void UiDrawListBuilder::AddImage(Image& image, RectTransform& rect, const Matrix4x4& m, float alpha) {
    Color color = image.color;
    color.a *= alpha;
    if (color.a <= 0.0f) return;
    Rect area = rect.rect();
    const UiTextureSource* texture = image.sprite ? &image.sprite->texture() : nullptr;
    // A sprite of 200 by 100 in a 100 by 100 rect has aspect 2 against the rect's 1, so the width
    // limits it: 100 by 50, centred. The height checks keep the divisions from meeting zero.
    if (texture && image.preserveAspect && texture->width > 0 && texture->height > 0 && area.height > 0.0f) {
        float aspect = static_cast<float>(texture->width) / static_cast<float>(texture->height);
        Vector2 size = area.width / area.height > aspect ? Vector2(area.height * aspect, area.height)
                                                         : Vector2(area.width, area.width / aspect);
        Vector2 center = area.center();
        area = {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    }
    UiVertexMode mode = texture ? UiVertexMode::Texture : UiVertexMode::Solid;
    UvBox uv;
    UvBox local{0.0f, 1.0f, 1.0f, 0.0f};
    Vector4 params = Params(mode);
    if (image.imageType == Image::Type::Filled) {
        float amount = Mathf::Clamp01(image.fillAmount);
        if (amount <= 0.0f) return;
        bool fromEnd = image.fillOrigin == 1;
        switch (image.fillMethod) {
            case Image::FillMethod::Horizontal:
                // Position, texture box and local box are cut by the same share, so the picture is
                // cropped and not squeezed. Filling 0.25 from the right of a rect 100 wide moves x
                // to 25 before the edge and local.left to 0.75. The width must shrink last, as x
                // is derived from the full one.
                if (fromEnd) {
                    area.x = area.xMax() - area.width * amount;
                    uv.left = uv.right - (uv.right - uv.left) * amount;
                    local.left = 1.0f - amount;
                } else {
                    uv.right = uv.left + (uv.right - uv.left) * amount;
                    local.right = amount;
                }
                area.width *= amount;
                break;
            case Image::FillMethod::Vertical:
                if (fromEnd) {
                    area.y = area.yMax() - area.height * amount;
                    uv.bottom = uv.top + (uv.bottom - uv.top) * amount;
                    local.bottom = 1.0f - amount;
                } else {
                    uv.top = uv.bottom - (uv.bottom - uv.top) * amount;
                    local.top = amount;
                }
                area.height *= amount;
                break;
            case Image::FillMethod::Radial360:
                // The quad keeps its full size; the fragment stage cuts the slice from these
                // parameters and the local position.
                params = Params(mode, amount, RadialOriginAngle(image.fillOrigin), image.fillClockwise ? -1.0f : 1.0f);
                break;
        }
    }
    AddQuad(m, area, uv, local, color, params, texture);
}

void UiDrawListBuilder::AddRawImage(RawImage& image, RectTransform& rect, const Matrix4x4& m, float alpha) {
    Color color = image.color;
    color.a *= alpha;
    if (color.a <= 0.0f) return;
    const UiTextureSource* texture = image.texture ? &image.texture->texture() : nullptr;
    // uvRect counts v from the bottom; texture rows run from the top.
    UvBox uv{image.uvRect.xMin(), 1.0f - image.uvRect.yMax(), image.uvRect.xMax(), 1.0f - image.uvRect.yMin()};
    // A uvRect with y 0 and height 0.25 selects the bottom quarter, which is 0.75 to 1 in rows
    // from the top.
    AddQuad(m, rect.rect(), uv, {0.0f, 1.0f, 1.0f, 0.0f}, color, Params(texture ? UiVertexMode::Texture : UiVertexMode::Solid),
            texture);
}

void UiDrawListBuilder::AddText(Text& text, RectTransform& rect, const Matrix4x4& m, float alpha, const Canvas& canvas) {
    Color color = text.color;
    color.a *= alpha;
    Font* font = text.resolvedFont();
    if (color.a <= 0.0f || !font || text.text.empty() || text.fontSize <= 0) return;
    Rect area = rect.rect();
    bool screenSpace = canvas.renderMode == Canvas::RenderMode::ScreenSpaceOverlay;
    int pixelSize;
    float scale;
    if (screenSpace) {
        scale = canvas.scaleFactor();
        pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale)));
    } else {
        // Size 14 at 3 pixels per unit wants 42 and gets 44, so scale is 44 / 14, about 3.14 glyph
        // pixels per canvas unit. The early return on fontSize keeps this division valid.
        pixelSize = WorldPixelSize(static_cast<float>(text.fontSize) * PixelsPerUnit(m, area.center()));
        scale = static_cast<float>(pixelSize) / static_cast<float>(text.fontSize);
    }
    const TextLayout* layout = text.Layout(pixelSize, scale);
    if (!layout) return;
    float unit = 1.0f / scale;
    // Screen-space text that is not turned lands on whole pixels, as the atlas was drawn.
    Vector2 shift;
    // Near-zero off-diagonal terms mean no turn or skew. Pens are whole pixels from the rect's
    // top-left corner, so rounding that corner aligns the text: 100.4 gives a shift of -0.4.
    if (screenSpace && Mathf::Abs(m(0, 1)) < 1e-4f && Mathf::Abs(m(1, 0)) < 1e-4f) {
        Vector3 origin = m.MultiplyPoint3x4({area.xMin(), area.yMax(), 0.0f});
        shift = {std::round(origin.x) - origin.x, std::round(origin.y) - origin.y};
    }
    GlyphAtlas& atlas = font->Atlas(pixelSize);
    for (const TextLayout::Glyph& glyph : layout->glyphs()) {
        const GlyphAtlas::Entry& entry = atlas.Get(glyph.codepoint);
        if (!entry.page) continue;
        float left = area.xMin() + (glyph.x + static_cast<float>(entry.left)) * unit;
        // Layout y runs downwards and canvas y upwards. With baseline 12 and entry.top 10 the
        // glyph starts 2 pixels below the rect's top edge.
        float top = area.yMax() - (glyph.baseline - static_cast<float>(entry.top)) * unit;
        Rect box{left, top - static_cast<float>(entry.height) * unit, static_cast<float>(entry.width) * unit,
                 static_cast<float>(entry.height) * unit};
        // In texels: a page may grow taller while the frame is built.
        UvBox uv{static_cast<float>(entry.x), static_cast<float>(entry.y), static_cast<float>(entry.x + entry.width),
                 static_cast<float>(entry.y + entry.height)};
        AddQuad(m, box, uv, {0.0f, 1.0f, 1.0f, 0.0f}, color, Params(UiVertexMode::Glyph), entry.page, shift);
    }
}

void UiDrawListBuilder::AddQuad(const Matrix4x4& m, Rect area, UvBox uv, UvBox local, Color color, Vector4 params,
                                const UiTextureSource* texture, Vector2 shift) {
    // A canvas's first quad opens a batch, so batches do not span canvases. After that only a
    // different texture does: solid quads join the current batch, and a batch begun by solid quads
    // adopts the first texture that arrives.
    bool startBatch = list_.batches.size() == static_cast<std::size_t>(list_.canvases.back().firstBatch);
    if (!startBatch && texture) {
        const UiBatch& last = list_.batches.back();
        startBatch = last.texture && last.texture != texture;
    }
    if (startBatch) list_.batches.push_back({texture, static_cast<int>(list_.vertices.size()), 0});
    // Taken after the push_back above, which may move the batches in memory.
    UiBatch& batch = list_.batches.back();
    if (!batch.texture) batch.texture = texture;

    auto corner = [&](float x, float y, float u, float v, float lx, float ly) {
        Vector3 p = m.MultiplyPoint3x4({x, y, 0.0f});
        list_.vertices.push_back({{p.x + shift.x, p.y + shift.y, p.z}, {u, v}, {lx, ly}, color, params});
    };
    auto bottomLeft = [&] { corner(area.xMin(), area.yMin(), uv.left, uv.bottom, local.left, local.bottom); };
    auto topLeft = [&] { corner(area.xMin(), area.yMax(), uv.left, uv.top, local.left, local.top); };
    auto topRight = [&] { corner(area.xMax(), area.yMax(), uv.right, uv.top, local.right, local.top); };
    auto bottomRight = [&] { corner(area.xMax(), area.yMin(), uv.right, uv.bottom, local.right, local.bottom); };
    // Two triangles without an index buffer, so two corners are repeated. The comma operator fixes
    // the order of the calls.
    bottomLeft(), topLeft(), topRight();
    bottomLeft(), topRight(), bottomRight();
    batch.vertexCount += 6;
}

float UiDrawListBuilder::PixelsPerUnit(const Matrix4x4& m, Vector2 at) const {
    auto toPixels = [&](Vector2 p, bool& visible) {
        // Dividing by w gives -1 to 1 across the target, so half its size converts to pixels. The
        // offset to the target's centre is left out because only differences are used.
        Vector4 clip = viewProjection_ * Vector4(m.MultiplyPoint3x4({p.x, p.y, 0.0f}), 1.0f);
        visible = visible && clip.w > 1e-4f;
        return Vector2(clip.x / clip.w * 0.5f * targetSize_.x, clip.y / clip.w * 0.5f * targetSize_.y);
    };
    bool visible = true;
    Vector2 origin = toPixels(at, visible);
    Vector2 alongX = toPixels(at + Vector2(1.0f, 0.0f), visible);
    Vector2 alongY = toPixels(at + Vector2(0.0f, 1.0f), visible);
    // A point at or behind the camera plane has no usable projection, so one pixel per unit is
    // assumed.
    if (!visible) return 1.0f;
    // The larger axis wins, so text seen at a slant keeps enough detail along its less
    // foreshortened direction.
    return Mathf::Max((alongX - origin).magnitude(), (alongY - origin).magnitude());
}

}  // namespace jorvel
