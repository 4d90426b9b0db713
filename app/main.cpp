/*
 * Picks one way to run from the parsed options: help comes before headless, headless before a
 * screenshot, and the windowed game is what remains. Exit code 2 stands for bad arguments, 1 for a
 * run that failed and 0 for success.
 */
#include <cstdio>
#include <string>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/WindowedGame.h"

int main(int argc, char** argv) {
    using namespace jorvel;
    std::string error;
    std::optional<CommandLine> options = CommandLine::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "jorvel: %s\n%s", error.c_str(), CommandLine::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    // Returns before the display check, so scripted runs work on a machine without a display.
    if (options->headless) return HeadlessRunner(*options).Run();
    std::string reason;
    if (!WindowedGame::DisplayAvailable(reason)) {
        std::fprintf(stderr,
                     "jorvel: no display to open a window on (%s).\n"
                     "Run with --headless for scripted runs, or under a display server for --screenshot.\n",
                     reason.c_str());
        return 1;
    }
    if (!options->screenshot.empty()) return WindowedGame::Screenshot(*options);
    return WindowedGame::Run(*options);
}
