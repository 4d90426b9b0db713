#include "engine/platform/Display.h"

#include <SDL.h>

namespace jorvel {

namespace {

bool VideoReady() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

Resolution ToResolution(const SDL_DisplayMode& mode) { return {mode.w, mode.h, mode.refresh_rate}; }

}  // namespace

std::vector<Resolution> Display::Resolutions(int displayIndex) {
    std::vector<Resolution> modes;
    if (!VideoReady()) return modes;
    int count = SDL_GetNumDisplayModes(displayIndex);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(displayIndex, i, &mode) == 0) modes.push_back(ToResolution(mode));
    }
    return modes;
}

Resolution Display::Current(int displayIndex) {
    SDL_DisplayMode mode;
    if (!VideoReady() || SDL_GetCurrentDisplayMode(displayIndex, &mode) != 0) return {};
    return ToResolution(mode);
}

Resolution Display::Desktop(int displayIndex) {
    SDL_DisplayMode mode;
    if (!VideoReady() || SDL_GetDesktopDisplayMode(displayIndex, &mode) != 0) return {};
    return ToResolution(mode);
}

}  // namespace jorvel
