#pragma once

#include <optional>
#include <string>

#include "tools/solver/LevelSolver.h"

namespace jorvel {

// content/solutions/<Level>.json: the shortest solution, its par, the runner lines that play it and
// the hint table. Written by the solver; the game reads par and hints through LevelSolution.
class SolutionFile {
public:
    static std::string Text(const SolverReport& report);
    static std::string PathFor(const std::string& folder, const std::string& level);
    static bool Write(const std::string& folder, const SolverReport& report);
    static std::optional<std::string> Read(const std::string& folder, const std::string& level);

    struct Stored {
        int par = 0;
        SolverPath steps;
    };
    // The par and steps of a stored solution's text; none when the text is no solution file.
    static std::optional<Stored> Parse(const std::string& text);
};

}  // namespace jorvel
