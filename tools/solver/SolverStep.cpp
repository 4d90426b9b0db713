/*
 * Converts a step to its word and back; a move's word is its direction, the other kinds have fixed
 * ones.
 */
#include "tools/solver/SolverStep.h"

namespace jorvel {

std::string SolverStep::Name() const {
    switch (kind) {
        case Kind::Move: return direction;
        case Kind::SwitchPlayer: return "SwitchPlayer";
        case Kind::TogglePerspective: return "TogglePerspective";
        case Kind::RotateLeft: return "RotateLeft";
        case Kind::RotateRight: return "RotateRight";
    }
    return {};
}

std::optional<SolverStep> SolverStep::FromName(const std::string& name) {
    // Matching against Name keeps both directions in agreement, but a new kind must be added to
    // this list to be recognised.
    for (Kind kind : {Kind::SwitchPlayer, Kind::TogglePerspective, Kind::RotateLeft, Kind::RotateRight})
        if (SolverStep{kind, {}}.Name() == name) return SolverStep{kind, {}};
    for (const char* direction : {"Forward", "Back", "Left", "Right", "Up", "Down"})
        if (name == direction) return SolverStep{Kind::Move, name};
    return std::nullopt;
}

}  // namespace jorvel
