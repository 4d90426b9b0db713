#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Resolution.h"

struct SDL_Window;

namespace jorvel {

// The game's window with its OpenGL 3.3 core context, current on the creating thread. While
// it is open, Display's settings act on it. Sizes in screen coordinates unless named
// "drawable", which are pixels (they differ on HiDPI displays).
class Window {
public:
    struct Settings {
        std::string title = "Jorvel";
        int width = 1280;
        int height = 720;
        bool fullScreen = false;
        bool vSync = true;
        // Never shown: offscreen rendering for screenshots and benchmarks.
        bool hidden = false;
    };

    // Throws std::runtime_error when no window or GL 3.3 context can be made.
    explicit Window(const Settings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    int width() const;
    int height() const;
    int drawableWidth() const;
    int drawableHeight() const;
    // Dots per inch of the display the window is on (96 when the system does not say).
    float dpi() const;
    std::uint32_t id() const;

    // Of the display the window is on: every mode, largest first, and the current one.
    std::vector<Resolution> displayModes() const;
    Resolution currentDisplayMode() const;

    bool isFullScreen() const;
    // Desktop full screen: the window covers the display without changing its mode.
    void SetFullScreen(bool fullScreen);
    // Full screen at a size other than the desktop's switches the display to the closest mode.
    void SetResolution(int width, int height, bool fullScreen);

    int vSyncCount() const { return vSyncCount_; }
    void SetVSyncCount(int count);

    void SwapBuffers();

private:
    int displayIndex() const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int vSyncCount_ = 0;
};

}  // namespace jorvel
