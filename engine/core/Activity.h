#pragma once

#include <functional>

namespace jorvel {

// Whether the game is still in motion: the headless runner's "settle" steps until nothing is busy.
// Parts of the game that animate register a check once, from a static initialiser; checks must answer
// false when no Engine exists. The scene system's pending loads are built in.
class Activity {
public:
    static bool RegisterBusyCheck(std::function<bool()> check);
    static bool IsBusy();
};

}  // namespace jorvel
