#pragma once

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
    // The word of the solution files and the tool's output: "Up", "SwitchPlayer", "RotateLeft".
    std::string Name() const;
};

using SolverPath = std::vector<SolverStep>;

}  // namespace jorvel
