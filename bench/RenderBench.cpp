// Renders a 500-block scene at 1280x720 and reports frames per second and draw calls.
// Usage: RenderBench [--frames N] [--window] [--screenshot OUT.png] [--distance UNITS]
// Run it under a display, e.g. xvfb-run -s "-screen 0 1280x720x24" RenderBench.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <sys/resource.h>

#include "engine/math/Mathf.h"
#include "engine/platform/Window.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderFrameBuilder.h"
#include "engine/render/gl/GlRenderBackend.h"

using namespace jorvel;

namespace {

// Processor time of all threads, which competing processes disturb less than wall time.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Block {
    Vector3 position;
    Color color;
    Color emission;
};

Color Pastel(int index) {
    static const Color palette[] = {{0.96f, 0.93f, 0.88f}, {0.98f, 0.80f, 0.72f}, {0.74f, 0.86f, 0.95f},
                                    {0.80f, 0.92f, 0.78f}, {0.97f, 0.88f, 0.62f}, {0.86f, 0.78f, 0.94f}};
    return palette[index % 6];
}

// A terraced island of touching blocks with a few towers and floating blocks on it.
std::vector<Block> MakeIsland() {
    std::vector<Block> blocks;
    const int half = 11;
    for (int x = -half; x < half; ++x) {
        for (int z = -half; z < half; ++z) {
            float distance = std::sqrt(static_cast<float>(x * x + z * z));
            float height = std::floor(3.0f - distance * 0.28f + 0.8f * std::sin(x * 0.7f) * std::cos(z * 0.5f));
            int colour = (x + half) / 5 + (z + half) / 7;
            blocks.push_back({{static_cast<float>(x), height, static_cast<float>(z)}, Pastel(colour), Color::black()});
        }
    }
    for (int i = 0; i < 16; ++i) {
        float angle = static_cast<float>(i) * 0.9f;
        Vector3 p{std::round(std::cos(angle) * (3.0f + i * 0.4f)), 4.0f + static_cast<float>(i % 4),
                  std::round(std::sin(angle) * (3.0f + i * 0.4f))};
        // Every fifth one glows like the game's landing indicator.
        bool glows = i % 5 == 0;
        blocks.push_back({p, glows ? Color(0.2f, 0.35f, 0.2f) : Pastel(i + 2),
                          glows ? Color(0.1f, 1.8f, 0.1f) : Color::black()});
    }
    return blocks;
}

RenderFrame::View MakeView(float aspect, float yawDegrees, float distance) {
    Quaternion rotation = Quaternion::Euler(32.0f, yawDegrees, 0.0f);
    Vector3 pivot{0, 1.5f, 0};
    Vector3 forward = rotation * Vector3::forward();
    Vector3 position = pivot - forward * distance;
    RenderFrame::View view;
    view.position = position;
    view.forward = forward;
    view.view = Matrix4x4::TRS(position, rotation, Vector3::one()).inverse();
    view.projection = Matrix4x4::Perspective(60.0f, aspect, 0.3f, 1000.0f);
    return view;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 300;
    bool toWindow = false;
    std::string screenshot;
    float distance = 30.0f;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--window") == 0) toWindow = true;
        else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) screenshot = argv[++i];
        else if (std::strcmp(argv[i], "--distance") == 0 && i + 1 < argc) distance = std::strtof(argv[++i], nullptr);
    }

    try {
        Window::Settings settings;
        settings.hidden = !toWindow;
        settings.vSync = false;
        Window window(settings);
        GlRenderBackend backend(toWindow ? GlRenderBackend::Output::Window : GlRenderBackend::Output::Offscreen);
        MeshLibrary meshes;
        const int cube = meshes.Find("BevelCube");
        const std::vector<Block> blocks = MakeIsland();

        RenderFrameBuilder builder(meshes);
        RenderFrame& frame = builder.frame();
        frame.width = toWindow ? window.drawableWidth() : 1280;
        frame.height = toWindow ? window.drawableHeight() : 720;
        frame.drawSky = true;
        frame.skyBottom = {0.99f, 0.86f, 0.78f};
        frame.skyTop = {0.60f, 0.76f, 0.96f};
        frame.lightColor = {1.0f, 0.97f, 0.92f};
        frame.lightIntensity = 0.75f;
        frame.lightDirection = {-0.5f, -1.0f, 0.25f};
        frame.ambient = {0.5f, 0.52f, 0.6f};

        auto renderOnce = [&](float yaw) {
            builder.Begin(MakeView(static_cast<float>(frame.width) / frame.height, yaw, distance));
            for (const Block& block : blocks)
                builder.AddInstance(cube, RenderFrame::Shading::Lit, RenderFrame::Blend::Opaque,
                                    Matrix4x4::Translate(block.position), block.color, block.emission);
            backend.Render(builder.Finish(), meshes);
            if (toWindow) window.SwapBuffers();
        };

        renderOnce(30.0f);
        glFinish();
        if (!screenshot.empty()) {
            if (!PngWriter::Write(screenshot, backend.ReadPixels())) {
                std::fprintf(stderr, "cannot write %s\n", screenshot.c_str());
                return 1;
            }
            std::printf("wrote %s\n", screenshot.c_str());
        }

        // Timed in runs of frames; the median run speaks for the machine, the best run for the
        // renderer when nothing else competes for the cores.
        constexpr int framesPerRun = 25;
        std::vector<double> runSeconds;
        double seconds = 0.0;
        double processorStart = ProcessorSeconds();
        for (int done = 0; done < frames; done += framesPerRun) {
            auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < framesPerRun; ++i) renderOnce(30.0f + 0.1f * static_cast<float>(done + i));
            glFinish();
            runSeconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            seconds += runSeconds.back();
        }
        double processorSeconds = ProcessorSeconds() - processorStart;
        std::sort(runSeconds.begin(), runSeconds.end());
        double medianFps = framesPerRun / runSeconds[runSeconds.size() / 2];
        double bestFps = framesPerRun / runSeconds.front();
        frames = static_cast<int>(runSeconds.size()) * framesPerRun;

        RenderStats stats = backend.stats();
        std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        std::printf("blocks: %zu, size: %dx%d, output: %s\n", blocks.size(), frame.width, frame.height,
                    toWindow ? "window" : "offscreen");
        std::printf("frames: %d in %.3f s = %.1f fps (%.2f ms/frame); runs of %d: median %.1f fps, best %.1f fps\n",
                    frames, seconds, frames / seconds, 1000.0 * seconds / frames, framesPerRun, medianFps, bestFps);
        std::printf("processor time per frame, all threads: %.2f ms\n", 1000.0 * processorSeconds / frames);
        std::printf("draw calls per frame: %d scene + %d lens, triangles: %lld\n", stats.sceneDrawCalls,
                    stats.effectDrawCalls, stats.triangles);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "RenderBench: %s\n", error.what());
        return 1;
    }
    return 0;
}
