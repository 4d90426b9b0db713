#include "engine/render/gl/GlRenderBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/render/LineRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "tests/engine/render/GlRenderTest.h"

namespace jorvel::test {
namespace {

class GlRenderBackendTest : public GlRenderTest {};

// Resident memory of this process.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// The 2D view looks square-on at the faces along each axis: lighting must stay defined there.
TEST_F(GlRenderBackendTest, TheTwoDimensionalViewAlongEveryAxisLightsTheFacesItLooksAt) {
    AddDaylight();
    auto white = Coloured({0.86f, 0.84f, 0.8f, 1.0f});
    for (int x = -1; x <= 1; ++x)
        for (int z = -1; z <= 1; ++z) AddBlock({static_cast<float>(x), 0.0f, static_cast<float>(z)}, white);
    AddBlock({0.0f, 1.0f, 0.0f}, white);

    GameObject& rig = GameObject::Create("Camera");
    rig.SetTag("MainCamera");
    auto& camera = rig.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 2.0f;
    for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f, -90.0f}) {
        Quaternion rotation = Quaternion::Euler(0.0f, yaw, 0.0f);
        rig.transform().SetPositionAndRotation(rotation * Vector3(0.0f, 0.0f, -20.0f) + Vector3(0.0f, 0.5f, 0.0f),
                                               rotation);
        PixelBuffer picture = Draw();
        ASSERT_FALSE(picture.empty());
        int dark = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) dark += At(picture, x, y).sum() < 60;
        EXPECT_EQ(dark, 0) << "yaw " << yaw;
        Rgb face = At(picture, width / 2, height / 2 + 10);
        EXPECT_GT(face.sum(), 200) << "yaw " << yaw << ": the front block's face is lit";
    }
}

// Lit and unlit batches share one program: each keeps its own shading whatever was drawn before
// it, and a lens, compiled when first looked through, bends the picture without losing it.
TEST_F(GlRenderBackendTest, LitAndUnlitBatchesKeepTheirShadingAndALensBendsThePicture) {
    AddDaylight();
    AddCamera({0.0f, 0.0f, 0.0f}, {0.0f, -0.7f, 1.0f}, 7.0f);
    auto white = Color(0.8f, 0.8f, 0.8f, 1.0f);
    AddBlock({-1.0f, 0.0f, 0.0f}, Coloured(white, Material::Shader::Unlit));
    AddBlock({1.0f, 0.0f, 0.0f}, Coloured(white));
    AddBlock({-1.0f, 0.0f, 2.0f}, Coloured(white));
    AddBlock({1.0f, 0.0f, 2.0f}, Coloured(white, Material::Shader::Unlit));

    struct Case {
        const char* name;
        int x;
        bool lit;
    };
    // Front and top faces of the near pair, which is drawn between the lit and unlit far pair.
    PixelBuffer picture = Draw();
    ASSERT_FALSE(picture.empty());
    const int topY = 53, frontY = 65;
    for (Case c : {Case{"unlit", 64, false}, Case{"lit", 96, true}}) {
        Rgb front = At(picture, c.x, frontY), top = At(picture, c.x, topY);
        int difference = std::abs(front.sum() - top.sum());
        if (c.lit)
            EXPECT_GT(difference, 20) << c.name << ": the sun lights the top more than the front";
        else
            EXPECT_LT(difference, 4) << c.name << ": every face shows the same colour";
    }

    GameObject& volume = GameObject::Create("Volume");
    auto& post = volume.AddComponent<PostProcessVolume>();
    post.lensDistortion.active = true;
    post.lensDistortion.intensity = 0.6f;
    PixelBuffer bent = Draw();
    ASSERT_FALSE(bent.empty());
    int changed = 0;
    for (int y = 0; y < height; y += 4)
        for (int x = 0; x < width; x += 4) changed += std::abs(At(bent, x, y).sum() - At(picture, x, y).sum()) > 30;
    EXPECT_GT(changed, 20) << "the lens moves the blocks on the picture";
    EXPECT_GT(At(bent, width / 2, height / 2).sum(), 200) << "and still shows the scene through it";
}

// A swap is what makes a window's driver finish a frame; an offscreen picture must not pile up
// unfinished frames instead.
TEST_F(GlRenderBackendTest, OffscreenFramesKeepResidentMemoryFlat) {
    AddDaylight();
    auto white = Coloured(Color::white());
    for (int i = 0; i < 200; ++i) AddBlock({static_cast<float>(i % 20 - 10), 0.0f, static_cast<float>(i / 20)}, white);
    auto& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    line.SetPositions({{-3.0f, 1.0f, 0.0f}, {3.0f, 1.0f, 0.0f}});
    line.dashLength = 0.2f;
    AddCamera({0.0f, 0.0f, 5.0f}, {0.0f, -0.6f, 1.0f}, 15.0f);
    // What piles up grows with the picture: the game's size.
    Screen::Set(1280, 720, 96.0f);

    Draw(100);
    long before = ResidentKilobytes();
    ASSERT_GT(before, 0);
    Draw(300);
    long grown = ResidentKilobytes() - before;
    EXPECT_LT(grown, 8 * 1024) << "kilobytes resident after 100 frames: " << before;
}

TEST_F(GlRenderBackendTest, ASilhouettedCubeShowsThroughWhatHidesItAndOthersDoNot) {
    AddDaylight();
    AddCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 6.0f);
    auto red = Coloured({0.8f, 0.05f, 0.05f, 1.0f});
    MeshRenderer& behind = AddBlock({0.0f, 0.0f, 2.0f}, red);
    AddBlock({0.0f, 0.0f, 0.0f}, Coloured({0.9f, 0.9f, 0.9f, 1.0f}));

    PixelBuffer plain = Draw();
    EXPECT_LT(At(plain, width / 2, height / 2).r - At(plain, width / 2, height / 2).g, 20)
        << "the white block in front hides the red one";
    behind.silhouetteAlpha = 0.5f;
    PixelBuffer shown = Draw();
    EXPECT_GT(At(shown, width / 2, height / 2).r - At(shown, width / 2, height / 2).g, 60) << "the red one shows through";
    EXPECT_EQ(At(shown, 4, 4).sum(), At(plain, 4, 4).sum()) << "and only where it is";
}

// A window's frame is shown when the next one starts drawing, so that the driver rasterises it
// while the game prepares the next; until then it is the picture read back.
TEST_F(GlRenderBackendTest, AWindowShowsEachFrameWhenTheNextStartsDrawing) {
    auto backend = std::make_unique<GlRenderBackend>(GlRenderBackend::Output::Window);
    int shown = 0;
    backend->SetPresenter([&] {
        ++shown;
        window_->SwapBuffers();
    });
    RenderSystem::Current()->UseBackend(std::move(backend));
    AddDaylight();
    AddCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 6.0f);
    AddBlock({0.0f, 0.0f, 0.0f}, Coloured({0.8f, 0.05f, 0.05f, 1.0f}));

    Draw();
    EXPECT_EQ(shown, 0) << "nothing to show before the first frame is drawn";
    PixelBuffer picture = Draw(2);
    EXPECT_EQ(shown, 2);
    ASSERT_FALSE(picture.empty());
    EXPECT_GT(At(picture, width / 2, height / 2).r - At(picture, width / 2, height / 2).g, 60)
        << "the last frame is still in the back buffer";
}

}  // namespace
}  // namespace jorvel::test
