/*
 * Answers each display setting from the attached window or, without one, from a static headless
 * state. Attach switches between the two and copies nothing across, so flags set headless do not
 * reach a window opened later. The Engine reset restores the headless defaults and leaves the
 * attached window alone.
 */
#include "engine/platform/Display.h"

#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"

namespace jorvel {

namespace {

struct HeadlessDisplay {
    bool fullScreen = false;
    int vSyncCount = 1;
    std::vector<Resolution> resolutions;
};

Window* attached = nullptr;

HeadlessDisplay& Headless() {
    static HeadlessDisplay state;
    return state;
}

const bool resetRegistered = (Engine::RegisterReset([] { Headless() = HeadlessDisplay(); }), true);

Resolution ScreenMode() { return {Screen::width(), Screen::height(), 60}; }

}  // namespace

void Display::Attach(Window* window) { attached = window; }

// A simulated list counts only while no window is attached.
std::vector<Resolution> Display::resolutions() {
    if (!attached) return Headless().resolutions.empty() ? std::vector<Resolution>{ScreenMode()} : Headless().resolutions;
    return attached->displayModes();
}

Resolution Display::currentResolution() { return attached ? attached->currentDisplayMode() : ScreenMode(); }

bool Display::fullScreen() { return attached ? attached->isFullScreen() : Headless().fullScreen; }

void Display::SetFullScreen(bool fullScreen) {
    if (attached)
        attached->SetFullScreen(fullScreen);
    else
        Headless().fullScreen = fullScreen;
}

void Display::SetResolution(int width, int height, bool fullScreen) {
    // A size that is not positive drops the whole call, including the full screen flag.
    if (width <= 0 || height <= 0) return;
    if (!attached) {
        Headless().fullScreen = fullScreen;
        Screen::Set(width, height, Screen::dpi());
        return;
    }
    attached->SetResolution(width, height, fullScreen);
    // The size obtained can differ from the one asked for, as on high-density displays, so the
    // Screen takes the window's drawable size.
    Screen::Set(attached->drawableWidth(), attached->drawableHeight(), Screen::dpi());
}

int Display::vSyncCount() { return attached ? attached->vSyncCount() : Headless().vSyncCount; }

void Display::SetVSyncCount(int count) {
    // Any positive count becomes 1 and a negative one 0.
    count = count > 0 ? 1 : 0;
    if (attached)
        attached->SetVSyncCount(count);
    else
        Headless().vSyncCount = count;
}

void Display::SimulateResolutions(std::vector<Resolution> resolutions) { Headless().resolutions = std::move(resolutions); }

}  // namespace jorvel
