#pragma once

#include <string>

namespace jorvel {

// A saved file that cannot be read is never written over: it moves aside, "Jorvel.json" to
// "Jorvel.unreadable.json" (then "-2", "-3", ... beside earlier ones), and the move is logged as an
// error naming both files and what the game does instead.
class UnreadableFile {
public:
    // False when the file could not be moved (also logged).
    static bool KeepAside(const std::string& path, const std::string& insteadText);
};

}  // namespace jorvel
