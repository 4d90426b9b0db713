#pragma once

#include <functional>

namespace jorvel {

// Whether the game is still in motion: the headless runner's "settle" steps until nothing is busy,
// checking after every frame. Components that animate keep a BusyFlag; other parts may register a
// check once, from a static initialiser, which must be cheap (it runs every frame) and answer false
// when no Engine exists. The scene system's pending loads are built in.
class Activity {
public:
    static bool RegisterBusyCheck(std::function<bool()> check);
    static bool IsBusy();
};

}  // namespace jorvel
