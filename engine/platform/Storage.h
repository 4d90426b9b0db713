#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jorvel {

// Whole-file text reads and writes, for the files in the data folder (DataFolder).
class Storage {
public:
    // A file in the data folder; empty when there is no data folder (nothing can be saved).
    static std::string PathOf(std::string_view fileName);

    // Nothing when the file does not exist or cannot be read.
    static std::optional<std::string> ReadAllText(const std::string& path);
    // Replaces the file as a whole or not at all: the text goes to a temporary file in the same
    // folder, is flushed to the disk and renamed over the old file. On failure the old file is
    // untouched, no temporary file stays behind, the error is logged and false returned.
    static bool WriteAllText(const std::string& path, std::string_view text);
    static bool Exists(const std::string& path);
    // Deletes the temporary files that writes of processes no longer running left in the folder
    // (a write killed midway); gives how many.
    static int RemoveStaleTemporaries(const std::string& folder);
    static bool Delete(const std::string& path);
};

}  // namespace jorvel
