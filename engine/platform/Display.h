#pragma once

#include <vector>

#include "engine/platform/Resolution.h"

namespace jorvel {

class Window;

// The display settings the game can read and change: the modes on offer, full screen, the
// window's resolution and vertical sync. They act on the game's window while one is open;
// headless runs answer from the Screen (one mode of the Screen's size, at 60 Hz) and keep the
// flags they are given, reset with every Engine.
class Display {
public:
    // Largest first, as the system lists them.
    static std::vector<Resolution> resolutions();
    // The display's current mode.
    static Resolution currentResolution();
    static bool fullScreen();
    static void SetFullScreen(bool fullScreen);
    // The window's size; the Screen follows at once.
    static void SetResolution(int width, int height, bool fullScreen);
    // 0 or 1.
    static int vSyncCount();
    static void SetVSyncCount(int count);

    // Headless runs and tests: the modes on offer instead of the Screen's one; empty restores it.
    static void SimulateResolutions(std::vector<Resolution> resolutions);

private:
    friend class Window;
    // The window that the settings act on, or null.
    static void Attach(Window* window);
};

}  // namespace jorvel
