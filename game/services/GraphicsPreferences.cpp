/*
 * Copies the display's current state into the player preferences and puts it back when the
 * component awakes. Save reads from the display, so a setting must be changed there before it is
 * called.
 */
#include "game/services/GraphicsPreferences.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Display.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/serialize/ComponentRegistry.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(GraphicsPreferences)

void GraphicsPreferences::Awake() { Apply(); }

void GraphicsPreferences::Save() {
    PlayerPrefs::SetInt(FullScreenKey, Display::fullScreen() ? 1 : 0);
    PlayerPrefs::SetInt(WidthKey, Screen::width());
    PlayerPrefs::SetInt(HeightKey, Screen::height());
    PlayerPrefs::SetInt(VSyncKey, Display::vSyncCount());
    PlayerPrefs::Save();
}

void GraphicsPreferences::Apply() {
    // Applied first, so that the early returns below cannot skip it.
    if (PlayerPrefs::HasKey(VSyncKey)) Display::SetVSyncCount(PlayerPrefs::GetInt(VSyncKey, 1));
    // Without a stored choice the current mode is used, which makes the comparisons below find no
    // change.
    const bool fullScreen = PlayerPrefs::HasKey(FullScreenKey) ? PlayerPrefs::GetInt(FullScreenKey) != 0 : Display::fullScreen();
    const int width = PlayerPrefs::GetInt(WidthKey);
    const int height = PlayerPrefs::GetInt(HeightKey);
    // Zero or less in either number counts as no stored resolution; only the full screen choice is
    // applied then.
    if (width <= 0 || height <= 0) {
        if (fullScreen != Display::fullScreen()) Display::SetFullScreen(fullScreen);
        return;
    }
    const auto modes = Display::resolutions();
    // Width and height must both match a mode exactly. When none does, the full screen choice is
    // still applied.
    const bool offered = std::any_of(modes.begin(), modes.end(),
                                     [&](const Resolution& mode) { return mode.width == width && mode.height == height; });
    if (!offered) {
        Log::Error("The stored resolution " + std::to_string(width) + "x" + std::to_string(height) +
                   " is not offered by the display; the current one is kept");
        if (fullScreen != Display::fullScreen()) Display::SetFullScreen(fullScreen);
        return;
    }
    // Nothing is set when everything already matches, which avoids a needless mode switch.
    if (width != Screen::width() || height != Screen::height() || fullScreen != Display::fullScreen())
        Display::SetResolution(width, height, fullScreen);
}

}  // namespace jorvel
