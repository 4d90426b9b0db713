/*
 * Draws UI into a small offscreen target and reads the pixels back to check placement, fills,
 * group alpha, text bounds and textures whose source grows. The fixture sets up SDL, a hidden
 * window, a GL context and a framebuffer before the engine and canvas, and takes them down with
 * the context outliving the engine and the GL objects. A test adds elements or fills a draw list
 * by hand, draws, then samples the copied pixels, which stay valid until the next draw.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTextureSource.h"
#include "tests/engine/ui/UiTestScene.h"

namespace jorvel::test {
namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 128;

// Channels are ints from 0 to 255, so that failures print numbers rather than characters; alpha is
// left out.
struct Pixel {
    int r, g, b;
};

// Draws into an offscreen target of a hidden window; skipped where there is no display.
class UiRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no display";
        if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
        // SDL reads these attributes when it creates the window and context, so they must be set
        // first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        window_ = SDL_CreateWindow("test", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
        if (!context_) GTEST_SKIP() << "no GL 3.3 context: " << SDL_GetError();
        // The contents of a hidden window are not dependable, so drawing goes to a renderbuffer of
        // known size and format. The framebuffer stays bound for the later draw and read calls.
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glGenRenderbuffers(1, &color_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        EngineOptions options;
        options.headless = false;
        engine_ = std::make_unique<Engine>(std::move(options));
        canvas_ = &ScreenCanvas({kWidth, kHeight});
        // Keeps one canvas unit equal to one pixel, so rects and sampled positions share the same
        // numbers.
        canvas_->GetComponent<Canvas>()->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    }

    // Also runs after SetUp has skipped, so handles may still be null or zero. The engine goes
    // first, while the context still exists.
    void TearDown() override {
        engine_.reset();
        if (framebuffer_) {
            glDeleteRenderbuffers(1, &color_);
            glDeleteFramebuffers(1, &framebuffer_);
        }
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    // With the first three pairs at zero, the position is that of the lower left corner, counted
    // from the canvas's lower left as in At.
    GameObject& Square(const char* name, Vector2 lowerLeft, Vector2 size, Color color) {
        GameObject& object = Element(*canvas_, name, {{0, 0}, {0, 0}, {0, 0}, lowerLeft, size});
        object.AddComponent<Image>().color = color;
        return object;
    }

    // Uses a new renderer for each call, so nothing carries over; the growth test keeps its own
    // renderer across two draws instead.
    void Draw() {
        UiRenderer renderer;
        Draw([&] { renderer.Draw(Matrix4x4::identity(), kWidth, kHeight); });
    }

    // Clears to black first, so a pixel that nothing covers reads 0.
    template <typename DrawCall>
    void Draw(DrawCall draw) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        draw();
        // Four bytes a pixel make 256 * 128 * 4 = 131072. RGBA rows are multiples of four bytes,
        // so the default pack alignment adds no padding.
        pixels_.resize(static_cast<std::size_t>(kWidth) * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    }

    // Screen pixels, origin bottom left.
    Pixel At(int x, int y) const {
        // Needs a Draw beforehand and a position inside the target, as nothing is checked. At(30,
        // 30) starts at byte (30 * 256 + 30) * 4 = 30840.
        const unsigned char* p = &pixels_[(static_cast<std::size_t>(y) * kWidth + x) * 4];
        return {p[0], p[1], p[2]};
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GLuint framebuffer_ = 0, color_ = 0;
    std::unique_ptr<Engine> engine_;
    GameObject* canvas_ = nullptr;
    std::vector<unsigned char> pixels_;
};

TEST_F(UiRendererTest, DrawsImagesFillsAndGroupsWhereTheLayoutPutsThem) {
    Square("Red", {10, 10}, {40, 40}, Color::red());
    Image& pie = *Square("Pie", {60, 10}, {40, 40}, Color::blue()).GetComponent<Image>();
    pie.imageType = Image::Type::Filled;
    pie.fillOrigin = 2;
    pie.fillAmount = 0.5f;
    Square("Faded", {110, 10}, {40, 40}, Color::white()).AddComponent<CanvasGroup>().alpha = 0.5f;
    Draw();

    // Red covers x from 10 to 49, so pixel 50 is the first one outside. The pie's centre is at x
    // 80, with samples ten pixels to either side. White at half alpha over black gives 127.5,
    // hence the tolerance.
    EXPECT_EQ(At(30, 30).r, 255);
    EXPECT_EQ(At(5, 5).r, 0);
    EXPECT_EQ(At(50, 30).r, 0) << "the rect ends at its right edge";
    EXPECT_EQ(At(90, 30).b, 255) << "clockwise from the top, half a turn covers the right half";
    EXPECT_EQ(At(70, 30).b, 0);
    EXPECT_NEAR(At(130, 30).g, 128, 2);

    // Starts as true so that a query which wrote nothing would fail the check.
    GLboolean blend = GL_TRUE;
    glGetBooleanv(GL_BLEND, &blend);
    EXPECT_EQ(blend, GL_FALSE) << "the renderer puts back the state it found";
}

TEST_F(UiRendererTest, TextCoversPixelsInsideItsRectOnly) {
    if (!std::filesystem::exists(engine_->contentDir() + "/fonts/DejaVuSans.ttf")) GTEST_SKIP() << "no font";
    GameObject& label = Element(*canvas_, "Label", {{0, 0}, {0, 0}, {0, 0}, {10, 60}, {200, 50}});
    auto& text = label.AddComponent<Text>();
    text.text = "HHHH HHHH HHHH HHHH";
    text.fontSize = 30;
    Draw();

    int inside = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            bool lit = At(x, y).r > 128;
            bool inRect = x >= 10 && x < 210 && y >= 60 && y < 110;
            (inRect ? inside : outside) += lit;
        }
    // Without this, a draw that produced no text would pass the check on the outside pixels.
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0) << "wrapped and truncated to the rect";
}

// Glyph pages grow taller and wider as glyphs are added; a texture made before must follow.
TEST_F(UiRendererTest, ATextureFollowsItsSourceWhenTheSourceGrows) {
    struct Case {
        const char* name;
        int width, height;
        // The texels the quad shows: only the grown part, filled after the first draw.
        float u0, v0, u1, v1;
    };
    // Both cases start from a 4 by 2 page. The taller one shows rows 2 and 3, the wider one
    // columns 4 to 7, none of which exist at the first draw.
    for (Case c : {Case{"taller", 4, 4, 0, 2, 4, 4}, Case{"wider", 8, 2, 4, 0, 8, 2}}) {
        UiTextureSource page;
        page.channels = 1;
        page.width = 4;
        page.height = 2;
        page.pixels.assign(8, 0);
        UiDrawList list;
        auto corner = [&](float x, float y, float u, float v) {
            list.vertices.push_back({{x, y, 0.0f}, {u, v}, {0.0f, 0.0f}, Color::white(), {2.0f, 1.0f, 0.0f, 1.0f}});
        };
        const float w = kWidth, h = kHeight;
        // Two triangles cover the whole target. The larger v goes to the bottom edge, since texel
        // rows run downwards while y runs upwards.
        corner(0, 0, c.u0, c.v1), corner(w, 0, c.u1, c.v1), corner(w, h, c.u1, c.v0);
        corner(0, 0, c.u0, c.v1), corner(w, h, c.u1, c.v0), corner(0, h, c.u0, c.v0);
        list.batches.push_back({&page, 0, 6});
        list.canvases.push_back({false, 0, 1});

        // One renderer serves both draws; a new one would have no earlier texture to bring up to
        // date.
        UiRenderer renderer;
        Draw([&] { renderer.Draw(list, Matrix4x4::identity(), kWidth, kHeight); });
        EXPECT_EQ(At(kWidth / 2, kHeight / 2).r, 0) << c.name << ": an empty page covers nothing";

        std::vector<std::uint8_t> grown(static_cast<std::size_t>(c.width) * c.height, 255);
        // The old 4 by 2 area stays 0 and the rest is 255. In the wider case row 1 now starts at
        // index 8 instead of 4.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) grown[static_cast<std::size_t>(y) * c.width + x] = 0;
        page.width = c.width;
        page.height = c.height;
        page.pixels = grown;
        // The batch still points to the same page, so the new size and version are what set it
        // apart from the first draw.
        ++page.version;
        Draw([&] { renderer.Draw(list, Matrix4x4::identity(), kWidth, kHeight); });
        // The centre falls on u 2, v 3 in the taller case and u 6, v 1 in the wider one, both in
        // the grown part.
        EXPECT_EQ(At(kWidth / 2, kHeight / 2).r, 255) << c.name << ": the grown part shows";
    }
}

}  // namespace
}  // namespace jorvel::test
