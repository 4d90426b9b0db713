#pragma once

#include <map>
#include <optional>
#include <string>

namespace jorvel {

// What the solver stored for a level (content/solutions/<scene>.json): its par, the fewest slides
// that finish it, and for every state the solver reached the first step of a shortest way to the goal
// ("Undo" where there is none).
struct LevelSolution {
    int par = 0;
    std::map<std::string, std::string> hints;

    // None when the level has no stored solution or the file cannot be read.
    static std::optional<LevelSolution> Load(const std::string& sceneName);
};

}  // namespace jorvel
