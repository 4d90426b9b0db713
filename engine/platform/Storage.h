#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jorvel {

// The persistent data folder and whole-file text reads and writes.
//
// The folder is the one set with SetDataFolder (--data-dir, tests); otherwise SDL's per-user
// preference folder for "Jorvel" in a windowed run, and a fresh temporary folder for each headless
// Engine (removed when the next Engine starts or the process ends), so tests never see each
// other's files or the player's.
class Storage {
public:
    // Kept across Engines; empty goes back to the default.
    static void SetDataFolder(std::string folder);
    // The current Engine's data folder without a trailing slash, created if missing.
    static const std::string& persistentDataPath();
    // A file in the data folder.
    static std::string PathOf(std::string_view fileName);

    // Nothing when the file does not exist or cannot be read.
    static std::optional<std::string> ReadAllText(const std::string& path);
    // Replaces the file as a whole or not at all: the text goes to a temporary file in the same
    // folder, is flushed to the disk and renamed over the old file. On failure the old file is
    // untouched, no temporary file stays behind, the error is logged and false returned.
    static bool WriteAllText(const std::string& path, std::string_view text);
    static bool Exists(const std::string& path);
    static bool Delete(const std::string& path);
};

}  // namespace jorvel
