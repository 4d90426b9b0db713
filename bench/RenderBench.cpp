// Renders a scene of 500 bevelled blocks through the engine at 1280x720 and reports frames per
// second and draw calls per frame: whole engine frames (update, gathering, drawing), with a
// glowing dotted line and a particle system among the blocks and a HUD over them. With
// --blocks, the scene is a level of that many blocks instead: a floor with a ring wall on it
// and partly filled layers below, as large levels are built.
// Usage: RenderBench [--frames N] [--window] [--screenshot OUT.png] [--distance UNITS]
//                    [--lens INTENSITY] [--hue DEGREES] [--ortho SIZE] [--blocks N] [--decorated]
// --decorated dresses the scene as a Forest level of the game: every block wears the world's
// surface, and the world's distant shapes, floating trees and drifting objects surround it.
// Run it under a display: xvfb-run -s "-screen 0 1280x720x24" RenderBench (LP_NUM_THREADS=2
// gives llvmpipe two rasteriser threads).
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Display.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/serialize/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "game/environment/ModelRandomizer.h"

using namespace jorvel;

namespace {

struct Options {
    int frames = 300;
    bool toWindow = false;
    std::string screenshot;
    float distance = 30.0f;
    // Post-processing to look at: lens distortion intensity, and a hue shift with the grading.
    float lens = 0.0f;
    float hue = 0.0f;
    // Above 0: the game's 2D view, orthographic with this half height, looking along +Z.
    float ortho = 0.0f;
    // Above 0: a level of this many blocks instead of the island.
    int blocks = 0;
    bool decorated = false;
};

// Processor time of all threads, which competing processes disturb less than wall time.
double ProcessorSeconds() {
    // RUSAGE_SELF covers the whole process, so the rasteriser threads of a software driver count
    // too, while work done on a graphics card does not. User and system time are added, as the
    // driver may spend time in either; 2 s and 500000 us become 2.5.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Each call makes a new material, so blocks that are to share one must be given the same pointer.
// Black emission means none, and the keyword then stays off.
std::shared_ptr<Material> Coloured(Color color, Color emission = Color::black()) {
    auto material = std::make_shared<Material>();
    material->SetColor("_Color", color);
    if (emission != Color::black()) {
        material->SetColor("_EmissionColor", emission);
        material->EnableKeyword("_EMISSION");
    }
    return material;
}

std::shared_ptr<Prefab> blockSurface;

void AddBlock(Vector3 position, const std::shared_ptr<Material>& material) {
    GameObject& block = GameObject::Create("Block");
    block.transform().SetPosition(position);
    block.AddComponent<MeshRenderer>().SetSharedMaterial(material);
    if (blockSurface) Instantiate(*blockSurface, block.transform());
}

// The game's own scenery: the Forest's distant shapes, floating trees and drifting objects.
void BuildScenery() {
    auto scenery = Assets::Load<Prefab>("prefabs/WorldScenery");
    if (!scenery) throw std::runtime_error("no prefabs/WorldScenery in the content folder");
    GameObject& dressing = Instantiate(*scenery, Vector3(-2.5f, 0.0f, -2.5f), Quaternion::identity());
    for (Transform* world : dressing.transform().children())
        if (world->gameObject().name() == "Forest") world->gameObject().SetActive(true);
}

void DressBlocksForTheForest() {
    for (ModelRandomizer* surface : FindObjectsOfType<ModelRandomizer>()) surface->ShowForestModels(0.4f);
}

// A terraced island of touching blocks with floating blocks above it; every fifth floating
// one glows like the game's landing indicator.
void BuildIsland() {
    std::vector<std::shared_ptr<Material>> palette = {
        Coloured({0.96f, 0.93f, 0.88f}), Coloured({0.98f, 0.80f, 0.72f}), Coloured({0.74f, 0.86f, 0.95f}),
        Coloured({0.80f, 0.92f, 0.78f}), Coloured({0.97f, 0.88f, 0.62f}), Coloured({0.86f, 0.78f, 0.94f})};
    auto glowing = Coloured({0.2f, 0.35f, 0.2f}, {0.1f, 1.8f, 0.1f});
    // The loops run from -11 to 10 on both axes, giving 22 x 22 = 484 ground blocks; with the 16
    // floating ones that makes the 500 of the benchmark. Changing either count changes what the
    // results measure.
    const int half = 11;
    for (int x = -half; x < half; ++x) {
        for (int z = -half; z < half; ++z) {
            float distance = std::sqrt(static_cast<float>(x * x + z * z));
            // Height falls with distance from the centre, the waves roughen it, and floor makes
            // the terraces. At (0, 0) it is 3; at (-11, -11) the distance is about 15.56 and the
            // sum about -1.92, so the block sits at -2. The waves add at most 0.8, so no ground
            // block is higher than 3.
            float height = std::floor(3.0f - distance * 0.28f + 0.8f * std::sin(x * 0.7f) * std::cos(z * 0.5f));
            // Colours come in patches of 5 by 7 blocks. Adding half keeps the dividends at 0 or
            // above, as a negative index would fall outside the palette. At x = 10, z = 10 this
            // gives 21 / 5 + 21 / 7 = 4 + 3 = 7, which wraps to colour 1.
            AddBlock({static_cast<float>(x), height, static_cast<float>(z)}, palette[((x + half) / 5 + (z + half) / 7) % 6]);
        }
    }
    for (int i = 0; i < 16; ++i) {
        float angle = static_cast<float>(i) * 0.9f;
        // The blocks wind outwards in a spiral, the radius growing from 3 to 9. Their heights
        // cycle through 4 to 7, so none can share a place with the ground, which ends at 3.
        // Rounding keeps them on the same whole-number grid.
        Vector3 p{std::round(std::cos(angle) * (3.0f + i * 0.4f)), 4.0f + static_cast<float>(i % 4),
                  std::round(std::sin(angle) * (3.0f + i * 0.4f))};
        // Blocks 0, 5, 10 and 15 glow; the others step through the palette, block 1 taking colour
        // 3.
        AddBlock(p, i % 5 == 0 ? glowing : palette[(i + 2) % 6]);
    }
}

// The floor's side for a level of `blocks`: floor and wall take about a third of them.
int LevelSide(int blocks) { return std::max(6, static_cast<int>(std::sqrt(static_cast<float>(blocks) * 0.35f))); }

void BuildLevel(int blocks) {
    auto floor = Coloured({0.86f, 0.84f, 0.8f}), wall = Coloured({0.74f, 0.86f, 0.95f});
    auto below = Coloured({0.8f, 0.78f, 0.74f});
    const int side = LevelSide(blocks), half = side / 2;
    int placed = 0;
    auto place = [&](int x, int y, int z, const std::shared_ptr<Material>& material) {
        if (placed >= blocks) return;
        AddBlock({static_cast<float>(x - half), static_cast<float>(y), static_cast<float>(z - half)}, material);
        ++placed;
    };
    for (int x = 0; x < side; ++x)
        for (int z = 0; z < side; ++z) place(x, 0, z, floor);
    for (int y = 1; y <= 2; ++y)
        for (int x = 0; x < side; ++x)
            for (int z = 0; z < side; ++z)
                if (x == 0 || z == 0 || x == side - 1 || z == side - 1) place(x, y, z, wall);
    // The rest hangs below the floor, layer by layer, until the count is reached.
    for (int y = -1; placed < blocks; --y) {
        const int before = placed;
        for (int x = 0; x < side; ++x)
            for (int z = 0; z < side; ++z)
                if ((x * 7 + z * 13 - y * 5) % 10 < 7) place(x, y, z, below);
        if (placed == before) break;
    }
}

void BuildEffects() {
    GameObject& line = GameObject::Create("Indicator");
    auto& renderer = line.AddComponent<LineRenderer>();
    renderer.SetPositions({{-2.0f, 5.5f, -3.0f}, {4.0f, 5.5f, -3.0f}});
    renderer.dashLength = 0.4f;
    renderer.startWidth = renderer.endWidth = 0.12f;
    // With a black base colour, the line's look comes from the emission set next.
    renderer.material().SetColor("_Color", Color::black());
    renderer.material().SetColor("_EmissionColor", {0.1f, 1.8f, 0.1f, 2.0f});
    renderer.material().EnableKeyword("_EMISSION");

    GameObject& sparks = GameObject::Create("Sparks");
    sparks.transform().SetPosition({-6.0f, 4.0f, -2.0f});
    sparks.transform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    auto& particles = sparks.AddComponent<ParticleSystem>();
    particles.rateOverTime = 40.0f;
    // At 40 particles a second that live 1.5 s, about 60 are alive once the system has filled. The
    // 90 warm-up frames in main last 90 / 60 = 1.5 s, just one lifetime; a longer lifetime needs
    // more of them, or the first timed runs would draw fewer particles than the later ones.
    particles.startLifetime = 1.5f;
    particles.startSpeed = 3.0f;
    particles.startSize = 0.25f;
    particles.gravityModifier = 0.3f;
    particles.startColor = {1.0f, 0.85f, 0.5f, 0.9f};
    particles.startColor2 = {1.0f, 0.6f, 0.8f, 0.9f};
    // The colour stays white while alpha falls from 1 at birth to 0 at the end of life, so
    // particles fade out and do not vanish abruptly.
    particles.colorOverLifetime.SetKeys({{Color::white(), 0.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    particles.SetSharedMaterial(std::make_shared<Material>(Material::Shader::Additive));
}

void BuildVolume(const Options& options) {
    GameObject& object = GameObject::Create("Volume");
    object.SetTag("PrimaryGlobalVolume");
    auto& volume = object.AddComponent<PostProcessVolume>();
    // At intensity 0 the effect is inactive rather than applied with no visible result, so the
    // default run does not ask for it.
    volume.lensDistortion.active = options.lens != 0.0f;
    volume.lensDistortion.intensity = options.lens;
    // The hue option switches the whole grading: without it the saturation and contrast below are
    // set but inactive.
    volume.colorAdjustments.active = options.hue != 0.0f;
    volume.colorAdjustments.hueShift = options.hue;
    volume.colorAdjustments.saturation = 20.0f;
    volume.colorAdjustments.contrast = 10.0f;
}

void BuildStage(const Options& options) {
    auto sky = std::make_shared<Material>(Material::Shader::Sky);
    sky->SetColor("_StartColor", {0.99f, 0.86f, 0.78f});
    sky->SetColor("_EndColor", {0.60f, 0.76f, 0.96f});
    RenderSettings::SetSkybox(sky);
    RenderSettings::SetAmbientLight({0.5f, 0.52f, 0.6f});

    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetRotation(Quaternion::LookRotation(Vector3(-0.5f, -1.0f, 0.25f)));
    auto& light = sun.AddComponent<Light>();
    light.color = {1.0f, 0.97f, 0.92f};
    light.intensity = 0.75f;

    GameObject& eye = GameObject::Create("Camera");
    eye.SetTag("MainCamera");
    auto& camera = eye.AddComponent<Camera>();
    camera.orthographic = options.ortho > 0.0f;
    camera.orthographicSize = options.ortho;
    Quaternion rotation = Quaternion::Euler(camera.orthographic ? 0.0f : 32.0f, camera.orthographic ? 0.0f : 30.0f, 0.0f);
    float distance = camera.orthographic ? 29.0f : options.distance;
    if (options.blocks > 0) distance = std::max(distance, static_cast<float>(LevelSide(options.blocks)) * 1.5f);
    eye.transform().SetPositionAndRotation(Vector3(0, 1.5f, 0) - rotation * Vector3::forward() * distance, rotation);
}

// A level name over a translucent band at the top, as the game's HUD shows it.
void BuildHud() {
    GameObject& canvasObject = GameObject::Create("Hud");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();

    GameObject& band = GameObject::Create("Band");
    band.transform().SetParent(&canvasObject.transform(), false);
    auto& bandRect = band.AddComponent<RectTransform>();
    // Both anchors lie on the top edge and span its width. The size delta is added to the anchored
    // span, so the band is as wide as its parent and 120 high, and the pivot at its own top edge
    // makes it hang down from there.
    bandRect.SetAnchorMin({0.0f, 1.0f});
    bandRect.SetAnchorMax({1.0f, 1.0f});
    bandRect.SetPivot({0.5f, 1.0f});
    bandRect.SetSizeDelta({0.0f, 120.0f});
    band.AddComponent<Image>().color = {1.0f, 1.0f, 1.0f, 0.35f};

    GameObject& title = GameObject::Create("Title");
    title.transform().SetParent(&band.transform(), false);
    auto& titleRect = title.AddComponent<RectTransform>();
    // Anchors at opposite corners with no size delta make the title fill the band, so the centred
    // text is centred in it.
    titleRect.SetAnchorMin({0.0f, 0.0f});
    titleRect.SetAnchorMax({1.0f, 1.0f});
    titleRect.SetSizeDelta({0.0f, 0.0f});
    auto& text = title.AddComponent<Text>();
    text.text = "1-4  Floating Garden";
    text.fontSize = 56;
    text.color = {0.25f, 0.3f, 0.42f, 1.0f};
    text.alignment = Text::Alignment::MiddleCenter;
}

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) options.frames = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--window") == 0) options.toWindow = true;
        else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) options.screenshot = argv[++i];
        else if (std::strcmp(argv[i], "--distance") == 0 && i + 1 < argc) options.distance = std::strtof(argv[++i], nullptr);
        else if (std::strcmp(argv[i], "--lens") == 0 && i + 1 < argc) options.lens = std::strtof(argv[++i], nullptr);
        else if (std::strcmp(argv[i], "--hue") == 0 && i + 1 < argc) options.hue = std::strtof(argv[++i], nullptr);
        else if (std::strcmp(argv[i], "--ortho") == 0 && i + 1 < argc) options.ortho = std::strtof(argv[++i], nullptr);
        else if (std::strcmp(argv[i], "--blocks") == 0 && i + 1 < argc) options.blocks = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--decorated") == 0) options.decorated = true;
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    Options options = Parse(argc, argv);
    try {
        Window::Settings settings;
        settings.hidden = !options.toWindow;
        settings.vSync = false;
        Window window(settings);
        EngineOptions engineOptions;
        engineOptions.headless = false;
        Engine engine(std::move(engineOptions));
        RenderSystem& render = *RenderSystem::Current();
        auto backend = std::make_unique<GlRenderBackend>(options.toWindow ? GlRenderBackend::Output::Window
                                                                          : GlRenderBackend::Output::Offscreen);
        UiRenderer ui;
        backend->SetOverlay([&ui](const Matrix4x4& viewProjection, int width, int height) {
            ui.Draw(viewProjection, width, height);
        });
        if (options.toWindow) backend->SetPresenter([&window] { window.SwapBuffers(); });
        render.UseBackend(std::move(backend));
        BuildStage(options);
        if (options.decorated) blockSurface = Assets::Load<Prefab>("prefabs/BlockSurface");
        if (options.blocks > 0)
            BuildLevel(options.blocks);
        else
            BuildIsland();
        if (options.decorated) BuildScenery();
        BuildEffects();
        BuildVolume(options);
        BuildHud();

        auto frame = [&] { engine.Step(1.0 / 60.0); };
        // Let the particles fill in before the picture and the timing.
        for (int i = 0; i < 90; ++i) {
            frame();
            if (i == 0 && options.decorated) DressBlocksForTheForest();
        }
        engine.Step(1.0 / 60.0);
        // Before the next frame shows it, while the window's back buffer still holds the picture.
        if (!options.screenshot.empty()) {
            if (!render.SaveScreenshot(options.screenshot)) return 1;
            std::printf("wrote %s\n", options.screenshot.c_str());
        }

        // Timed in runs of frames: the median run speaks for the machine, the best run for the
        // renderer when nothing else competes for the cores.
        constexpr int framesPerRun = 25;
        std::vector<double> runSeconds;
        double processorStart = ProcessorSeconds();
        for (int done = 0; done < options.frames; done += framesPerRun) {
            auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < framesPerRun; ++i) frame();
            glFinish();
            runSeconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        double processorSeconds = ProcessorSeconds() - processorStart;
        int frames = static_cast<int>(runSeconds.size()) * framesPerRun;
        double seconds = 0.0;
        for (double s : runSeconds) seconds += s;
        std::sort(runSeconds.begin(), runSeconds.end());

        RenderStats stats = render.stats();
        std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        Resolution display = Display::currentResolution();
        std::printf("display: %dx%d at %d Hz, %zu modes\n", display.width, display.height, display.refreshRate,
                    Display::resolutions().size());
        std::printf("size: %dx%d, output: %s, instances: %d\n", render.BuildFrame().width, render.BuildFrame().height,
                    options.toWindow ? "window" : "offscreen", stats.instances);
        std::printf("frames: %d in %.3f s = %.1f fps; runs of %d: median %.1f fps, best %.1f fps\n", frames, seconds,
                    frames / seconds, framesPerRun, framesPerRun / runSeconds[runSeconds.size() / 2],
                    framesPerRun / runSeconds.front());
        std::printf("processor time per frame, all threads: %.2f ms\n", 1000.0 * processorSeconds / frames);
        std::printf("draw calls per frame: %d scene + %d lens, triangles: %lld\n", stats.sceneDrawCalls,
                    stats.effectDrawCalls, stats.triangles);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "RenderBench: %s\n", error.what());
        return 1;
    }
    return 0;
}
