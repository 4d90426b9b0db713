/*
 * Reads and writes whole files, replacing an old file only once the new text is complete. A write
 * goes through a temporary file whose name carries the writer's process id; the cleanup parses
 * that id back out and removes the files whose process is gone. The function that builds the name
 * and the one that takes it apart must therefore agree on the pattern.
 */
#include "engine/platform/Storage.h"

#include <fcntl.h>
#include <signal.h>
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

// write may take only part of the text, so the loop drops what was taken and goes on; after EINTR
// the same call is repeated.
bool WriteFully(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// ".NAME.PID.XXXXXX": the writer's process id tells whether the file can still be finished.
std::string TemporaryPattern(const fs::path& folder, const fs::path& target) {
    return (folder / ("." + target.filename().string() + "." + std::to_string(getpid()) + ".XXXXXX")).string();
}

// The process id in a temporary file name of ours, or 0 when the name is not of our making.
pid_t WriterOf(std::string_view name) {
    // ".save.json.1234.Ab3dE9" loses its six random characters and the dot before them; the digits
    // after the last remaining dot give 1234.
    constexpr std::size_t kRandomPart = 6;
    if (name.size() < 2 + kRandomPart || name.front() != '.') return 0;
    std::string_view rest = name.substr(0, name.size() - kRandomPart);
    if (rest.back() != '.') return 0;
    rest.remove_suffix(1);
    std::size_t dot = rest.rfind('.');
    if (dot == std::string_view::npos || dot < 2 || dot + 1 == rest.size()) return 0;
    pid_t pid = 0;
    for (char c : rest.substr(dot + 1)) {
        // The limit is tested before multiplying, so the result stays below 1000000000 and fits a
        // 32-bit pid_t.
        if (c < '0' || c > '9' || pid > 99999999) return 0;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

// Signal 0 sends nothing and only tests for the process. An error other than ESRCH, such as EPERM
// for another user's process, counts as running, so its file is kept.
bool IsRunning(pid_t pid) { return kill(pid, 0) == 0 || errno != ESRCH; }

}  // namespace

std::string Storage::PathOf(std::string_view fileName) {
    const std::string& folder = DataFolder::path();
    return folder.empty() ? std::string() : folder + "/" + std::string(fileName);
}

std::optional<std::string> Storage::ReadAllText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return text.str();
}

bool Storage::WriteAllText(const std::string& path, std::string_view text) {
    // No data folder: that was reported when it was looked for.
    if (path.empty()) return false;
    fs::path target(path);
    fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string temporary = TemporaryPattern(folder, target);
    // mkstemp fills in the X's in the string itself, which the rename and unlink below then use.
    int fd = mkstemp(temporary.data());
    if (fd < 0) {
        Log::Error("Cannot write " + path + ": " + std::strerror(errno));
        return false;
    }
    // mkstemp makes the file private; a saved file is an ordinary one.
    bool ok = fchmod(fd, 0644) == 0 && WriteFully(fd, text) && fsync(fd) == 0;
    // Kept now because close may overwrite errno before the message is built.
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
    return fs::remove(path, error);
}

int Storage::RemoveStaleTemporaries(const std::string& folder) {
    int removed = 0;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        pid_t writer = WriterOf(it->path().filename().string());
        // Zero means a foreign name and must not reach kill, where it would address the whole
        // process group. This process's own files may belong to a write still going on.
        if (writer <= 0 || writer == getpid() || IsRunning(writer)) continue;
        std::error_code ignored;
        if (it->is_regular_file(ignored) && fs::remove(it->path(), ignored)) ++removed;
    }
    return removed;
}

}  // namespace jorvel
