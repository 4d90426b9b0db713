#pragma once

#include "engine/core/Event.h"

namespace jorvel {

// The process-wide view mode. In the 2D view the depth axis stops counting for moves.
class Perspective {
public:
    enum class Mode { ThreeDimensional = 0, TwoDimensional = 1 };

    static Mode Current() { return _current; }
    static bool Is3D() { return _current == Mode::ThreeDimensional; }
    static bool Is2D() { return _current == Mode::TwoDimensional; }

    // Announces a switch that has begun; the mode is not touched.
    static void NotifyPerspectiveToBeChanged(Mode perspective);
    // Raises OnPerspectiveChanged also when the mode stays the same.
    static void Change(Mode perspective);

    static inline Event<Mode> OnPerspectiveToBeChanged;
    static inline Event<Mode> OnPerspectiveChanged;

private:
    static inline Mode _current = Mode::ThreeDimensional;
};

}  // namespace jorvel
