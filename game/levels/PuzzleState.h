#pragma once

#include <string>

namespace jorvel {

// A settled level's puzzle state as one short key: where every block and player stands (or that it
// was sent flying into the void), which are hidden, the health of breakable blocks, the toggle keys, the focused player and the view. The
// solver names states with it and the hint looks the live level up by it, so both must agree.
class PuzzleState {
public:
    // Sixteen hex digits; the same arrangement always gives the same key, whatever the object order.
    static std::string Key();
    // The view part alone ("3D +z", "2D -x"): a 3D key may be looked up under another yaw too.
    static std::string ViewPart();
    // The key with the view part replaced: the hint tries the other yaws of the 3D view with it.
    static std::string KeyWithView(const std::string& viewPart);
};

}  // namespace jorvel
