#include "engine/platform/Storage.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace jorvel {

namespace {

namespace fs = std::filesystem;

struct Folders {
    std::string chosen;
    std::string resolved;
    // A temporary folder made for a headless Engine, removed with it.
    std::string temporary;

    ~Folders() { RemoveTemporary(); }
    void RemoveTemporary() {
        if (temporary.empty()) return;
        std::error_code ignored;
        fs::remove_all(temporary, ignored);
        temporary.clear();
    }
};

Folders& State() {
    static Folders folders;
    return folders;
}

const bool registered = [] {
    Engine::RegisterReset([] {
        State().resolved.clear();
        State().RemoveTemporary();
    });
    return true;
}();

std::string MakeTemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "jorvel-data-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        Log::Error("Cannot create a temporary data folder: " + std::string(std::strerror(errno)));
        return fs::temp_directory_path().string();
    }
    State().temporary = pattern;
    return pattern;
}

std::string PreferenceFolder() {
    char* path = SDL_GetPrefPath("", "Jorvel");
    if (!path) {
        Log::Error(std::string("No per-user data folder: ") + SDL_GetError());
        return fs::current_path().string();
    }
    std::string folder = path;
    SDL_free(path);
    return folder;
}

std::string WithoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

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

void Storage::SetDataFolder(std::string folder) {
    State().chosen = std::move(folder);
    State().resolved.clear();
}

const std::string& Storage::persistentDataPath() {
    Folders& folders = State();
    if (folders.resolved.empty()) {
        std::string folder;
        if (!folders.chosen.empty()) folder = folders.chosen;
        else if (Engine::Exists() && !Engine::Current().headless()) folder = PreferenceFolder();
        else folder = MakeTemporaryFolder();
        folders.resolved = WithoutTrailingSlash(folder);
        std::error_code error;
        fs::create_directories(folders.resolved, error);
        if (error) Log::Error("Cannot create the data folder " + folders.resolved + ": " + error.message());
    }
    return folders.resolved;
}

std::string Storage::PathOf(std::string_view fileName) { return persistentDataPath() + "/" + std::string(fileName); }

std::optional<std::string> Storage::ReadAllText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return text.str();
}

bool Storage::WriteAllText(const std::string& path, std::string_view text) {
    fs::path target(path);
    fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = mkstemp(temporary.data());
    if (fd < 0) {
        Log::Error("Cannot write " + path + ": " + std::strerror(errno));
        return false;
    }
    // mkstemp makes the file private; a saved file is an ordinary one.
    bool ok = fchmod(fd, 0644) == 0 && WriteFully(fd, text) && fsync(fd) == 0;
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

}  // namespace jorvel
