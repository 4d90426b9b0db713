/*
 * Holds one process-wide size and density behind static accessors; an Engine reset restores the
 * defaults, and Set replaces all three values together, without checking them.
 */
#include "engine/platform/Screen.h"

#include "engine/core/Engine.h"

namespace jorvel {

namespace {

struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

const bool resetRegistered = (Engine::RegisterReset([] { State() = ScreenState(); }), true);

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }

void Screen::Set(int width, int height, float dpi) { State() = {width, height, dpi}; }

}  // namespace jorvel
