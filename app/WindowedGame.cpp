/*
 * Runs the game with a real GL window, either as the player's loop or for a single saved picture.
 * Both paths build a WindowedSession, which ties window, engine and GL backend together, and then
 * load the start scene. Run measures real time, feeds SDL events to the input system, steps the
 * engine and sleeps until the pacer's next frame. Screenshot hides the window and steps fixed
 * frames, lets a HeadlessRunner play an optional script on the same engine, and saves the result.
 * A std::runtime_error raised along the way is logged and turned into exit code 1.
 */
#include "app/WindowedGame.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/HeadlessRunner.h"
#include "app/RunFolders.h"
#include "app/StartScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/UiRenderer.h"

namespace jorvel {

namespace {

// One windowed run: the window first, so that the GL context exists before the engine's renderer.
class WindowedSession {
public:
    // The folders are applied once the engine exists and before a scene is loaded. The overlay and
    // presenter callbacks capture this, so the session must stay at one address while the backend
    // can call them.
    WindowedSession(const CommandLine& options, bool offscreen)
        : window_(WindowSettings(options, offscreen)), engine_(Options(options, offscreen)) {
        RunFolders::Apply(options);
        auto backend = std::make_unique<GlRenderBackend>(offscreen ? GlRenderBackend::Output::Offscreen
                                                                   : GlRenderBackend::Output::Window);
        backend->SetOverlay([this](const Matrix4x4& viewProjection, int width, int height) {
            ui_.Draw(viewProjection, width, height);
        });
        if (!offscreen) backend->SetPresenter([this] { window_.SwapBuffers(); });
        RenderSystem::Current()->UseBackend(std::move(backend));
        // An offscreen picture takes its size from the command line; a visible window reports its
        // drawable size, which can differ from the requested size on high-density displays.
        SyncScreen(offscreen ? options.screenWidth : window_.drawableWidth(),
                   offscreen ? options.screenHeight : window_.drawableHeight());
    }

    bool LoadStartScene(const std::string& argument) {
        std::optional<std::string> scene = StartScene::Resolve(argument);
        if (scene && engine_.scenes().LoadNow(*scene)) return true;
        Log::Error("The game stops: the scene '" + scene.value_or(argument) + "' did not load");
        return false;
    }

    Engine& engine() { return engine_; }
    Window& window() { return window_; }

    void SyncScreen(int width, int height) { Screen::Set(width, height, window_.dpi()); }

private:
    // Static, like Options below, because both run in the initializer list, before the members
    // they configure exist.
    static Window::Settings WindowSettings(const CommandLine& options, bool offscreen) {
        Window::Settings settings;
        settings.width = options.screenWidth;
        settings.height = options.screenHeight;
        settings.hidden = offscreen;
        // A hidden window shows nothing, so its frames have no reason to wait for the display.
        settings.vSync = !offscreen;
        return settings;
    }

    static EngineOptions Options(const CommandLine& options, bool offscreen) {
        EngineOptions engineOptions;
        engineOptions.headless = false;
        engineOptions.seed = options.seed;
        engineOptions.contentDir = RunFolders::InstalledContent();
        // Screenshots step a manual clock so the same command gives the same picture.
        if (!offscreen) engineOptions.timeSource = std::make_unique<SystemTimeSource>();
        return engineOptions;
    }

    // The order of these members matters: they are destroyed in reverse, so the window and its GL
    // context go last, after the UI renderer and the engine.
    Window window_;
    Engine engine_;
    UiRenderer ui_;
};

// The display's refresh rate, or the frame rate the game asks for when that is lower.
double PaceRate(const Window& window) {
    // With a 144 Hz display, a target of 30 gives 30 and a target of 240 gives 144; a target of 0
    // or less means no limit and gives 144. A display that reports no rate counts as 60 Hz.
    constexpr int assumedRefreshRate = 60;
    int refresh = window.currentDisplayMode().refreshRate;
    if (refresh <= 0) refresh = assumedRefreshRate;
    int target = Application::targetFrameRate();
    return target > 0 ? std::min(target, refresh) : refresh;
}

bool IsFullScreenToggle(const SDL_KeyboardEvent& key) {
    // Holding the key down sends repeats, which would otherwise flip the mode back and forth.
    if (key.repeat) return false;
    return key.keysym.scancode == SDL_SCANCODE_F11 ||
           (key.keysym.scancode == SDL_SCANCODE_RETURN && (key.keysym.mod & KMOD_ALT));
}

}  // namespace

// Tries SDL's video subsystem and shuts it down again, so the session later starts it afresh. A
// driver named in SDL_VIDEODRIVER is taken at its word, even "dummy" or "offscreen".
bool WindowedGame::DisplayAvailable(std::string& reason) {
    // SDL falls back to its offscreen driver without a display server; that is no window for a player.
    bool driverRequested = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
#if defined(__linux__) || defined(__FreeBSD__)
    if (!driverRequested && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        reason = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        reason = SDL_GetError();
        return false;
    }
    // Copied into a string while the subsystem is still up, since the name is needed after it has
    // been shut down.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!driverRequested && (driver == "offscreen" || driver == "dummy")) {
        reason = "only SDL's " + driver + " video driver is available";
        return false;
    }
    return true;
}

int WindowedGame::Run(const CommandLine& options) {
    try {
        WindowedSession session(options, false);
        if (!session.LoadStartScene(options.scene)) return 1;
        Engine& engine = session.engine();
        Window& window = session.window();
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        auto seconds = [frequency] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
        FramePacer pacer;
        // Read after the scene has loaded, so the loading time is not part of the first step.
        double last = seconds();
        bool running = true;
        while (running && !Application::quitRequested()) {
            for (SDL_Event event; SDL_PollEvent(&event);) {
                // The rest of the events and this frame are still handled; the loop ends at its
                // next check.
                if (event.type == SDL_QUIT) running = false;
                if (event.type == SDL_KEYDOWN && IsFullScreenToggle(event.key)) {
                    window.SetFullScreen(!window.isFullScreen());
                    // Skips the input system, so the key that toggles full screen does not also
                    // act in the game.
                    continue;
                }
                InputSystem::Instance().HandleSdlEvent(event);
            }
            // Repeated each frame because resizing or a full screen switch changes the drawable
            // size.
            session.SyncScreen(window.drawableWidth(), window.drawableHeight());
            double start = seconds();
            // Shows the frame before this one: see GlRenderBackend::SetPresenter.
            engine.Step(start - last);
            // Steps are measured from start to start, so the work and the sleep of a frame both
            // count in the next step.
            last = start;
            // Set each frame, as the display mode and the game's target rate can change while it
            // runs.
            pacer.SetRate(PaceRate(window));
            double next = pacer.Next(start, seconds(), window.vSyncCount() > 0);
            // The clock is read again for the wait, and a frame that is already late goes on
            // without sleeping.
            if (double wait = next - seconds(); wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
        return 0;
    } catch (const std::runtime_error& error) {
        Log::Error(std::string("The game window could not be opened: ") + error.what());
        return 1;
    }
}

int WindowedGame::Screenshot(const CommandLine& options) {
    try {
        WindowedSession session(options, true);
        if (!session.LoadStartScene(options.scene)) return 1;
        Engine& engine = session.engine();
        for (int frame = 0; frame < options.frames; ++frame) {
            for (SDL_Event event; SDL_PollEvent(&event);) InputSystem::Instance().HandleSdlEvent(event);
            // A fixed step, however long the frame really takes, in keeping with the manual clock.
            engine.Step(1.0 / options.fps);
        }
        if (!options.script.empty()) {
            std::ifstream script(options.script);
            if (!script) {
                Log::Error("Cannot read the script '" + options.script + "'");
                return 1;
            }
            // This runner is used without its Run, so it builds no engine of its own and steps
            // this session's. One failed command means no picture is saved.
            if (HeadlessRunner(options).RunScript(engine, script) != 0) return 1;
        }
        if (!RenderSystem::Current()->SaveScreenshot(options.screenshot)) return 1;
        Log::Info("Saved " + options.screenshot + " after " + std::to_string(options.frames) + " frames");
        return 0;
    } catch (const std::runtime_error& error) {
        Log::Error(std::string("No window for the screenshot: ") + error.what());
        return 1;
    }
}

}  // namespace jorvel
