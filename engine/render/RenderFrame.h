#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/render/ColorAdjustments.h"
#include "engine/render/LensDistortion.h"

namespace jorvel {

// One picture as the CPU gathered it from the scenes; a backend draws it without knowing
// about components.
struct RenderFrame {
    enum class Shading { Lit, Unlit };
    enum class Blend { Opaque, Alpha, Additive };
    // How the fragments of streamed geometry are shaped. SoftDisc and Glow fade out towards
    // the edge of the unit square of uv, Glow more gently.
    enum class StreamStyle { Solid, Dashed, SoftDisc, Glow };

    struct View {
        Matrix4x4 view;  // world to camera
        Matrix4x4 projection;
        Vector3 position;
        Vector3 forward{0, 0, 1};
        bool orthographic = false;
        // Nothing nearer than this along `forward` is drawn.
        float nearPlane = 0.3f;
    };

    // Laid out as the GPU reads it: 24 floats.
    struct Instance {
        Matrix4x4 model;
        Color color;
        Color emission;
    };

    // Instances of one mesh drawn the same way: one draw call however many there are.
    struct Batch {
        int mesh = 0;
        Shading shading = Shading::Lit;
        Blend blend = Blend::Opaque;
        std::vector<Instance> instances;
        // For a mesh with parts, one mask an instance of the parts to draw (bit i: part i);
        // empty when every part is drawn.
        std::vector<std::uint32_t> visibleParts;
    };

    struct StreamVertex {
        Vector3 position;
        Color color;
        Vector2 uv;  // Dashed: x runs in dash periods along the line; SoftDisc, Glow: 0..1 across
    };

    // Triangles built on the CPU every frame: lines, particles, shadows.
    struct Stream {
        StreamStyle style = StreamStyle::Solid;
        Blend blend = Blend::Alpha;
        std::vector<StreamVertex> vertices;
        // Blended onto the opaque scene before anything transparent: what lies on surfaces.
        bool onSurfaces = false;
    };

    int width = 1280;
    int height = 720;
    View camera;
    Color background{0.19f, 0.3f, 0.47f, 1.0f};

    bool drawSky = false;
    Color skyBottom = Color::white();
    Color skyTop = Color::white();

    // The direction the light travels in.
    Vector3 lightDirection{0.3f, -1.0f, 0.45f};
    Color lightColor = Color::white();
    float lightIntensity = 0.0f;
    Color ambient{0.21f, 0.23f, 0.26f, 1.0f};

    std::vector<Batch> opaque;
    // Already ordered back to front.
    std::vector<Batch> transparent;
    // Unlit, blended by their colours' alpha over everything else: drawn where something nearer
    // hides them, and lighter where they are in sight, so that what matters stays findable.
    std::vector<Batch> silhouettes;
    // Opaque streams are drawn with the opaque meshes, those on surfaces after them, the others
    // after the transparent ones.
    std::vector<Stream> streams;

    // Colour plus emission above the threshold glows: the builder surrounds such draws with
    // halos of the excess.
    float glowThreshold = 1.0f;
    float glowIntensity = 1.0f;
    ColorAdjustments colorAdjustments;
    LensDistortion lensDistortion;
};

static_assert(sizeof(RenderFrame::Instance) == 24 * sizeof(float));
static_assert(sizeof(RenderFrame::StreamVertex) == 9 * sizeof(float));

}  // namespace jorvel
