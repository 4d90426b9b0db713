#pragma once

#include <vector>

#include "engine/platform/Resolution.h"

namespace jorvel {

// Queries of the physical displays. Needs SDL's video subsystem (a Window keeps it up);
// without it every query answers empty.
class Display {
public:
    // Every mode the display offers, largest first, as the system lists them.
    static std::vector<Resolution> Resolutions(int displayIndex = 0);
    // The mode the display runs in now.
    static Resolution Current(int displayIndex = 0);
    // The mode of the desktop, which desktop full screen uses whatever the window's size.
    static Resolution Desktop(int displayIndex = 0);
};

}  // namespace jorvel
