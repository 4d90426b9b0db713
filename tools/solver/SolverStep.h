#pragma once

#include <optional>
#include <string>
#include <vector>

namespace jorvel {

// One choice of the player: a slide in a camera-relative direction, or a change of player or view.
struct SolverStep {
    enum class Kind { Move, SwitchPlayer, TogglePerspective, RotateLeft, RotateRight };
    Kind kind = Kind::Move;
    // For a move: Forward, Back, Left, Right, Up or Down, as the camera sees them.
    std::string direction;

    bool IsMove() const { return kind == Kind::Move; }
    bool operator==(const SolverStep&) const = default;
    // The word of the solution files and the tool's output: "Up", "SwitchPlayer", "RotateLeft".
    std::string Name() const;
    // The step of a name that Name gives; none for any other word.
    static std::optional<SolverStep> FromName(const std::string& name);
};

using SolverPath = std::vector<SolverStep>;

}  // namespace jorvel
