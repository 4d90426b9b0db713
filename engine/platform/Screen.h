#pragma once

namespace jorvel {

// The screen (or window) size in pixels and its density. The window or the headless runner sets it;
// every new Engine starts from 1280x720 at 96 dpi.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void Set(int width, int height, float dpi);
};

}  // namespace jorvel
