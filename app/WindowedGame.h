#pragma once

#include "app/CommandLine.h"

namespace jorvel {

// The game in a window, and the --screenshot run. Both need a display.
class WindowedGame {
public:
    // False, with the reason in reason, when no display can be opened.
    static bool DisplayAvailable(std::string& reason);
    static int Run(const CommandLine& options);
    static int Screenshot(const CommandLine& options);
};

}  // namespace jorvel
