// Draws a sample of every UI widget into a PNG: screen-space panels, fills, faded groups and
// wrapped text over a world-space canvas seen in perspective.
#include <SDL.h>
#include <epoxy/gl.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

using namespace jorvel;

namespace {

// The window, framebuffer, viewport and PNG share this size, so the pixels read back cover the
// whole picture.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Anchors and pivot are fractions of a rect, with (0, 0) at its bottom left. Where both anchors
// agree, size is the element's own size. Where they differ, the element stretches with its parent
// and size is added to that span: {-64, -140} in the 760 by 420 panel gives 696 by 280.
GameObject& Element(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                    Vector2 position, Vector2 size) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&parent.transform(), false);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

// Returns the component so that the caller can go on to set a sprite or fill.
Image& AddImage(GameObject& object, Color color) {
    auto& image = object.AddComponent<Image>();
    image.color = color;
    return image;
}

Text& AddText(GameObject& object, const std::string& string, int size, Text::Alignment alignment, Color color = Color::white()) {
    auto& text = object.AddComponent<Text>();
    text.text = string;
    text.fontSize = size;
    text.alignment = alignment;
    text.color = color;
    return text;
}

// A white ring with soft edges, like the reset icon's circle.
std::shared_ptr<Sprite> Ring(int size) {
    // All pixels start as opaque white and the loop changes only alpha, so the soft edges blend
    // without a dark fringe.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 255);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Maps the pixel's centre to the range -1 to 1. At size 256, x = 0 gives about -0.996
            // and x = 255 gives 0.996, which keeps the ring symmetric.
            float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            float r = std::sqrt(dx * dx + dy * dy) * static_cast<float>(size) * 0.5f;
            // Radii are in pixels: size 256 gives 127 and about 91.4. The one-pixel margin leaves
            // room for the soft outer edge inside the image.
            float outer = static_cast<float>(size) * 0.5f - 1.0f, inner = outer * 0.72f;
            // The minimum is the distance to the nearer edge, positive inside the band. Adding 0.5
            // spreads the change over one pixel: alpha is half on the edge, full half a pixel
            // inside and zero half a pixel outside.
            float coverage = std::clamp(std::min(outer - r, r - inner) + 0.5f, 0.0f, 1.0f);
            rgba[(static_cast<std::size_t>(y) * size + x) * 4 + 3] = static_cast<std::uint8_t>(coverage * 255.0f);
        }
    return Sprite::FromPixels(size, size, std::move(rgba));
}

// Offsets point inward from the anchored corner with y upward, hence {40, -40} from the top left
// but {-60, 60} from the bottom right.
void BuildScreenCanvas() {
    GameObject& root = GameObject::Create("Hud");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().sortingOrder = 1;

    const Vector2 topLeft(0.0f, 1.0f);
    GameObject& panel = Element(root, "Panel", topLeft, topLeft, topLeft, {40, -40}, {760, 420});
    AddImage(panel, {0.08f, 0.1f, 0.18f, 0.92f});
    GameObject& title = Element(panel, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -24}, {-64, 70});
    // The escapes spell out UTF-8 bytes, so the title tests characters beyond ASCII whatever
    // encoding the compiler assumes for the source.
    AddText(title, "Jorvel UI check \xE2\x80\x94 \xC3\x85\xC3\x84\xC3\x96 \xE2\x9C\x93", 54, Text::Alignment::UpperLeft);
    // The rect is 280 high and shifted down by 40, so it spans 110 to 390 below the panel's top.
    // That clears the title, which ends at 24 + 70 = 94.
    GameObject& body = Element(panel, "Body", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -40}, {-64, -140});
    AddText(body,
            "Wrapped text stays inside its rect: words move to the next line whole, and a line break\n"
            "starts a new one. Kerning pairs: AV To WA Ty.",
            34, Text::Alignment::UpperLeft, {0.85f, 0.9f, 1.0f, 1.0f});

    const Vector2 bottomRight(1.0f, 0.0f);
    GameObject& circleBack = Element(root, "CircleBack", bottomRight, bottomRight, {1, 0}, {-60, 60}, {220, 220});
    std::shared_ptr<Sprite> ring = Ring(256);
    // The faint ring and the filled one share a sprite and a rect size, so the fill lies exactly
    // over its track.
    AddImage(circleBack, {1, 1, 1, 0.25f}).sprite = ring;
    GameObject& circle = Element(circleBack, "Circle", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Image& fill = AddImage(circle, {1.0f, 0.6f, 0.1f, 1.0f});
    fill.sprite = ring;
    fill.imageType = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Radial360;
    fill.fillOrigin = 2;
    // The label below is fixed text, so the two must be changed together.
    fill.fillAmount = 0.7f;
    GameObject& percent = Element(circleBack, "Percent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    AddText(percent, "70%", 44, Text::Alignment::MiddleCenter);

    GameObject& barBack = Element(root, "BarBack", {0, 0}, {0, 0}, {0, 0}, {60, 80}, {900, 56});
    AddImage(barBack, {0.2f, 0.2f, 0.2f, 1.0f});
    GameObject& bar = Element(barBack, "Bar", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Image& barFill = AddImage(bar, {0.2f, 0.8f, 0.4f, 1.0f});
    barFill.imageType = Image::Type::Filled;
    barFill.fillMethod = Image::FillMethod::Horizontal;
    // Fills 0.35 * 900 = 315 units of the bar; the label's 35% is typed separately.
    barFill.fillAmount = 0.35f;
    GameObject& barText = Element(barBack, "BarText", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    AddText(barText, "35%", 40, Text::Alignment::MiddleCenter);

    GameObject& faded = Element(root, "Faded", {1, 1}, {1, 1}, {1, 1}, {-60, -60}, {560, 300});
    faded.AddComponent<CanvasGroup>().alpha = 0.5f;
    AddImage(faded, {0.9f, 0.2f, 0.3f, 1.0f});
    GameObject& inner = Element(faded, "Inner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -30}, {460, 120});
    // Group alphas multiply down the tree, so this image is drawn at 0.5 * 0.5 = 0.25. The label
    // hangs from the outer group and gets 0.5 only.
    inner.AddComponent<CanvasGroup>().alpha = 0.5f;
    AddImage(inner, Color::white());
    GameObject& label = Element(faded, "Label", {0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-40, 60});
    AddText(label, "Group alpha 0.5, inner 0.25", 36, Text::Alignment::UpperCenter);

    GameObject& name = Element(root, "LevelName", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {800, 200});
    AddText(name, "LEVEL 3\nMountain Pass", 72, Text::Alignment::MiddleCenter, {1, 1, 0.85f, 1});
}

void BuildWorldCanvas() {
    GameObject& root = GameObject::Create("WorldPanel");
    root.transform().SetLocalPosition({0.9f, -1.3f, 6.0f});
    root.transform().SetLocalEulerAngles({0.0f, 25.0f, 0.0f});
    // Brings the 420 by 160 rect down to 4.2 by 1.6 world units, a size that fits the view from 6
    // units away.
    root.transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta({420, 160});
    root.AddComponent<Canvas>().renderMode = Canvas::RenderMode::WorldSpace;
    AddImage(root, {0.1f, 0.3f, 0.5f, 0.85f});
    GameObject& text = Element(root, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    AddText(text, "World-space text, turned 25\xC2\xB0", 40, Text::Alignment::MiddleCenter);
}

// Reads whichever framebuffer is bound, so it must be called with the context current and the
// offscreen target still bound.
bool WritePng(const std::string& path) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
    // Rows of four-byte pixels meet OpenGL's default pack alignment of 4, so no padding appears
    // between them.
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<unsigned char> flipped(pixels.size());
    const std::size_t row = static_cast<std::size_t>(kWidth) * 4;
    // OpenGL returns the bottom row first while a PNG starts at the top, so source row 719 becomes
    // output row 0.
    for (int y = 0; y < kHeight; ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>((kHeight - 1 - y) * row), row,
                    flipped.begin() + static_cast<std::ptrdiff_t>(y * row));
    return stbi_write_png(path.c_str(), kWidth, kHeight, 4, flipped.data(), static_cast<int>(row)) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "uicheck.png";
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "uicheck needs a display: %s\n", SDL_GetError());
        return 1;
    }
    // SDL applies these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window = SDL_CreateWindow("uicheck", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    // A failed window leaves the context null too, so one check covers both failures.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "uicheck cannot make a GL 3.3 context: %s\n", SDL_GetError());
        return 1;
    }

    // The window stays hidden, and the pixels of a hidden window's own framebuffer are undefined,
    // so drawing goes to an offscreen one.
    GLuint framebuffer = 0, color = 0, depth = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kWidth, kHeight);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);

    bool written = false;
    {
        // The enclosing scope destroys the renderer and the engine before the context is deleted,
        // while GL calls in their destructors would still work.
        EngineOptions options;
        options.headless = false;
        Engine engine(std::move(options));
        Screen::Set(kWidth, kHeight, 96.0f);
        BuildScreenCanvas();
        BuildWorldCanvas();
        // The canvases are built after the engine exists and get one step of a sixtieth of a
        // second before they are drawn.
        engine.Step(1.0 / 60.0);

        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0.35f, 0.42f, 0.5f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // No view matrix is multiplied in, so the eye stays at the world origin and the panel is
        // placed relative to it.
        Matrix4x4 viewProjection = Matrix4x4::Perspective(60.0f, static_cast<float>(kWidth) / kHeight, 0.1f, 100.0f);
        UiRenderer renderer;
        renderer.Draw(viewProjection, kWidth, kHeight);
        written = WritePng(out);
    }

    // GL objects go first, while their context is still current; then the context, its window and
    // SDL itself.
    glDeleteRenderbuffers(1, &depth);
    glDeleteRenderbuffers(1, &color);
    glDeleteFramebuffers(1, &framebuffer);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    // Tested after the cleanup, so a failed write releases the same resources as a good one.
    if (!written) {
        std::fprintf(stderr, "uicheck cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("wrote %s\n", out.c_str());
    return 0;
}
