#include "app/WindowedGame.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace jorvel {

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
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!driverRequested && (driver == "offscreen" || driver == "dummy")) {
        reason = "only SDL's " + driver + " video driver is available";
        return false;
    }
    return true;
}

// The window, the renderer and the event loop join here once the render backend is in.
int WindowedGame::Run(const CommandLine&) {
    Log::Error("This build has no renderer yet; use --headless");
    return 1;
}

int WindowedGame::Screenshot(const CommandLine&) {
    Log::Error("This build has no renderer yet; screenshots cannot be taken");
    return 1;
}

}  // namespace jorvel
