/*
 * Moves an unreadable file to a free name in its own folder and logs the outcome, so that its
 * contents survive.
 */
#include "game/levels/UnreadableFile.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace jorvel {

namespace {

namespace fs = std::filesystem;

// Only the last extension is split off: "save.old.json" becomes "save.old.unreadable.json".
std::string FreeCopyName(const std::string& path) {
    fs::path original(path);
    std::string stem = (original.parent_path() / original.stem()).string();
    std::string extension = original.extension().string();
    std::string candidate = stem + ".unreadable" + extension;
    std::error_code error;
    // Numbering starts at 2 because the plain name is the first copy. If the existence check
    // itself fails it yields false, which ends the loop with the current candidate.
    for (int n = 2; fs::exists(candidate, error); ++n) candidate = stem + ".unreadable-" + std::to_string(n) + extension;
    return candidate;
}

}  // namespace

bool UnreadableFile::KeepAside(const std::string& path, const std::string& insteadText) {
    const std::string copy = FreeCopyName(path);
    std::error_code error;
    fs::rename(path, copy, error);
    if (error) {
        Log::Error("The file " + path + " cannot be read, nor be kept as " + copy + ": " + error.message() + "; " +
                   insteadText);
        return false;
    }
    Log::Error("The file " + path + " cannot be read; it is kept as " + copy + " and " + insteadText);
    return true;
}

}  // namespace jorvel
