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

}  // namespace jorvel
