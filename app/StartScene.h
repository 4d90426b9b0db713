#pragma once

#include <optional>
#include <string>

namespace jorvel {

// The --scene argument: a scene name, or (on the command line only) a path to a .json scene file,
// which is registered under its file stem. Without one the run chain starts at its first scene.
class StartScene {
public:
    static constexpr const char* FirstScene = "StartGame";

    // The name to load; null after naming the fault. Needs the Engine to exist.
    static std::optional<std::string> Resolve(const std::string& argument);
};

}  // namespace jorvel
