/*
 * Reads and writes whole files, reporting failure through return values. A write goes to a
 * temporary file that then replaces the target by rename, so a reader finds the old content or the
 * new, not half of either.
 */
#include "engine/platform/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace jorvel {

namespace {

namespace fs = std::filesystem;

// One write may take only part of the text, so it goes on with the rest, and repeats a call
// interrupted by a signal.
bool WriteFully(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::string Storage::PathOf(std::string_view fileName) { return DataFolder::path() + "/" + std::string(fileName); }

std::optional<std::string> Storage::ReadAllText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that can't be opened gives no value, while an empty file gives an empty string.
    if (!file) return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return text.str();
}

bool Storage::WriteAllText(const std::string& path, std::string_view text) {
    fs::path target(path);
    fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // Made in the target's own folder, because rename can't cross file systems: "prefs.json"
    // becomes ".prefs.json." plus six characters filled in by mkstemp.
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = mkstemp(temporary.data());
    if (fd < 0) {
        Log::Error("Cannot write " + path + ": " + std::strerror(errno));
        return false;
    }
    // mkstemp makes the file private; a saved file is an ordinary one.
    bool ok = fchmod(fd, 0644) == 0 && WriteFully(fd, text) && fsync(fd) == 0;
    // Saved at once, since close may overwrite errno.
    int error = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        // A failure leaves the target untouched and removes the temporary file.
        unlink(temporary.c_str());
        Log::Error("Cannot write " + path + ": " + std::strerror(error));
        return false;
    }
    // The rename itself must reach the disk too.
    if (int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

bool Storage::Exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool Storage::Delete(const std::string& path) {
    std::error_code error;
    // False both when nothing was there and when removal failed.
    return fs::remove(path, error);
}

}  // namespace jorvel
