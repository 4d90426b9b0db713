#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace jorvel {

struct UiTextureSource;

// How the fragment stage reads a vertex's texture.
enum class UiVertexMode { Solid = 0, Texture = 1, Glyph = 2 };

struct UiVertex {
    // World units, or screen pixels for screen-space canvases.
    Vector3 position;
    // Texture coordinates, v = 0 at the texture's top row; in texels for glyphs.
    Vector2 uv;
    // Position in the quad, 0..1 from its lower-left corner; radial fills cut by it.
    Vector2 local;
    Color color;
    // Mode; radial fill amount (1 draws all); radial origin angle in radians; +1 anticlockwise, -1 clockwise.
    Vector4 params;
};

// Consecutive triangles that share one texture (null: solid colour only).
struct UiBatch {
    const UiTextureSource* texture = nullptr;
    int firstVertex = 0;
    int vertexCount = 0;
};

struct UiCanvasDraw {
    bool worldSpace = false;
    int firstBatch = 0;
    int batchCount = 0;
};

// One frame of UI geometry: world-space canvases first (far to near), then screen-space ones in
// sorting order. Built without GL, so layout and fills are testable headless.
struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<UiBatch> batches;
    std::vector<UiCanvasDraw> canvases;
};

}  // namespace jorvel
