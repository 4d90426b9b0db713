#pragma once

#include <string>

namespace jorvel {

// Where the save file and the player preferences live: the folder given with Set (--data-dir,
// tests), else SDL's per-user preference folder for "Jorvel" in a windowed run, else, headless, a
// fresh temporary folder of the Engine's own (removed when the next Engine starts or the process
// ends), so that tests and scripted runs never touch the player's saves or each other's files.
// Every new Engine forgets a folder set before it. Without a per-user folder the path is empty and
// nothing is saved (reported once). Taking a folder into use sweeps the temporary files that killed
// writes left in it.
class DataFolder {
public:
    // Without a trailing separator; created if missing. Empty when there is none.
    static const std::string& path();
    // An empty folder is no data folder: nothing is read or saved, as for a run whose progress must
    // not outlive it.
    static void Set(std::string folder);
};

}  // namespace jorvel
