#pragma once

namespace jorvel {

// Stops the game clock for a sequence and makes sure it runs again, also when the sequence is cut
// short by a scene change: the owner releases it when torn down.
class GameClockFreeze {
public:
    void Freeze();
    void Release();
    bool IsHeld() const { return held_; }

private:
    bool held_ = false;
};

}  // namespace jorvel
