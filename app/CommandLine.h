#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Resolution.h"

namespace jorvel {

// The options of the jorvel executable.
struct CommandLine {
    bool headless = false;
    bool help = false;
    // A scene name, or a path to a .json file; none starts the run chain at its first scene.
    std::string scene;
    std::string script;          // a file, or "-" for standard input; none runs the first frame only
    unsigned int seed = 0;
    double fps = 60.0;
    int screenWidth = 1280;
    int screenHeight = 720;
    float screenDpi = 96.0f;
    // Headless: the display modes on offer, instead of the screen's own.
    std::vector<Resolution> displayModes;
    std::string dataDir;
    std::vector<std::string> contentDirs;
    std::string screenshot;
    // Headless runs: the mix through a loopback device, written to this WAV file at the end.
    std::string audioOut;
    int frames = 1;

    // Null after writing the fault into error.
    static std::optional<CommandLine> Parse(int argc, char** argv, std::string& error);
    static const char* Usage();
};

}  // namespace jorvel
