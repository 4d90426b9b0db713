#pragma once

#include <string>

namespace jorvel {

// Where the save file and the player preferences live: the folder given with --data-dir, else SDL's
// per-user preference folder for "Jorvel". Every new Engine forgets a folder set before it.
class DataFolder {
public:
    // Without a trailing separator; empty when no folder can be found.
    static const std::string& path();
    static void Set(std::string folder);
};

}  // namespace jorvel
