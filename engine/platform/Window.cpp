/*
 * Opens an SDL window with its OpenGL context and reports on its size, display and modes. The
 * constructor starts the video subsystem, then the window, then the context, and hands the window
 * to Display only when all three exist; the destructor undoes this in reverse. Sizes, modes and
 * the display index are asked of SDL on each call, so they follow a window that is resized or
 * moved to another display. The swap interval is the one setting remembered here.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/platform/Display.h"
#include "engine/platform/WindowIcon.h"

namespace jorvel {

namespace {

constexpr int iconSize = 64;

// Throws out of the constructor, so ~Window does not run: whatever was created before the call has
// to be released by the caller first.
[[noreturn]] void Fail(const std::string& what) {
    std::string message = what + ": " + SDL_GetError();
    throw std::runtime_error(message);
}

void SetIcon(SDL_Window* window) {
    std::vector<std::uint8_t> pixels = WindowIcon::Pixels(iconSize);
    // The surface borrows the pixel memory instead of copying it, so `pixels` has to outlive the
    // surface. The pitch is 64 * 4 = 256 bytes a row.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), iconSize, iconSize, 32, iconSize * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    // The icon is optional: without a surface the window still opens and keeps the system's
    // default icon.
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace

Window::Window(const Settings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot start the video subsystem");

    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Scenes are drawn straight into the window, so it carries the depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    // With high DPI allowed, the drawable can have more pixels than the window has screen units,
    // which is why the two sizes have separate getters.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height, flags);
    if (window_ == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("Cannot create the window");
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("Cannot create an OpenGL 3.3 core context");
    }
    SetIcon(window_);
    // The swap interval applies to the current context, so this has to follow
    // SDL_GL_CreateContext, which makes the new context current.
    SetVSyncCount(settings.vSync ? 1 : 0);
    Display::Attach(this);
}

Window::~Window() {
    // Detached first, so that Display no longer points at the window while it is being torn down.
    Display::Attach(nullptr);
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::width() const {
    int w = 0;
    SDL_GetWindowSize(window_, &w, nullptr);
    return w;
}

int Window::height() const {
    int h = 0;
    SDL_GetWindowSize(window_, nullptr, &h);
    return h;
}

int Window::drawableWidth() const {
    int w = 0;
    SDL_GL_GetDrawableSize(window_, &w, nullptr);
    return w;
}

int Window::drawableHeight() const {
    int h = 0;
    SDL_GL_GetDrawableSize(window_, nullptr, &h);
    return h;
}

float Window::dpi() const {
    float diagonal = 0.0f;
    if (SDL_GetDisplayDPI(displayIndex(), &diagonal, nullptr, nullptr) != 0 || diagonal <= 0.0f) return 96.0f;
    return diagonal;
}

std::uint32_t Window::id() const { return SDL_GetWindowID(window_); }

int Window::displayIndex() const {
    int index = SDL_GetWindowDisplayIndex(window_);
    // SDL answers with a negative number on failure; the first display stands in, so callers can
    // pass the index on unchecked.
    return index < 0 ? 0 : index;
}

std::vector<Resolution> Window::displayModes() const {
    std::vector<Resolution> modes;
    // A failed count is negative, which skips the loop and gives an empty list.
    int count = SDL_GetNumDisplayModes(displayIndex());
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        // The pixel format is dropped, so modes that differ only in format come out as equal
        // entries.
        if (SDL_GetDisplayMode(displayIndex(), i, &mode) == 0) modes.push_back({mode.w, mode.h, mode.refresh_rate});
    }
    return modes;
}

Resolution Window::currentDisplayMode() const {
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(displayIndex(), &mode) != 0) return {};
    return {mode.w, mode.h, mode.refresh_rate};
}

bool Window::isFullScreen() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void Window::SetFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetResolution(int width, int height, bool fullScreen) {
    if (!fullScreen) {
        // Full screen is left first, so that the size and position apply to the ordinary window.
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, width, height);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        return;
    }
    SDL_DisplayMode desktop;
    // Asking for 1920 x 1080 on a desktop already at that size needs no mode switch, so the
    // desktop kind of full screen is used.
    if (SDL_GetDesktopDisplayMode(displayIndex(), &desktop) == 0 && desktop.w == width && desktop.h == height) {
        SetFullScreen(true);
        return;
    }
    // The unknown format and the zero refresh rate leave both for SDL to choose.
    SDL_DisplayMode wanted{SDL_PIXELFORMAT_UNKNOWN, width, height, 0, nullptr};
    SDL_DisplayMode closest;
    // No mode is large enough for the request: cover the desktop at its own size instead.
    if (SDL_GetClosestDisplayMode(displayIndex(), &wanted, &closest) == nullptr) {
        SetFullScreen(true);
        return;
    }
    // The mode is set before entering full screen, since that step is what switches the display to
    // it.
    SDL_SetWindowDisplayMode(window_, &closest);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN);
}

void Window::SetVSyncCount(int count) {
    // Any positive count is stored as 1, so asking for 2 still waits for one refresh.
    vSyncCount_ = count > 0 ? 1 : 0;
    // Prefer adaptive sync, which tears instead of stalling on a late frame.
    if (vSyncCount_ == 1 && SDL_GL_SetSwapInterval(-1) == 0) return;
    // Reached with sync off, or when the driver refuses adaptive sync; vSyncCount() reports 1 for
    // both kinds of sync.
    SDL_GL_SetSwapInterval(vSyncCount_);
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }

}  // namespace jorvel
