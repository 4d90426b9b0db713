/*
 * Picks the folder for saved data on first request and keeps it in one function-local state shared
 * by path, Set and the Engine's reset callback. path chooses between the temporary and the
 * preference folder only while nothing is cached, then creates the folder and has Storage sweep
 * it. Set replaces the cached choice and re-arms the sweep, while the reset forgets both and
 * deletes the temporary folder, so the next path call decides afresh.
 */
#include "engine/platform/DataFolder.h"

#include <SDL.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Storage.h"

namespace jorvel {

namespace {

namespace fs = std::filesystem;

struct Folders {
    // Unset means not chosen yet; an empty string means chosen with no folder to use, so a failed
    // lookup is not repeated on each call.
    std::optional<std::string> current;
    // Stale temporary files are swept once each time a folder is taken into use.
    bool swept = false;
    // The temporary folder made for a headless Engine, removed with it.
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

const bool resetRegistered = (Engine::RegisterReset([] {
                                  State().current.reset();
                                  State().swept = false;
                                  State().RemoveTemporary();
                              }),
                              true);

// A lone separator stays, so "/" remains the root, while "saves//" becomes "saves".
std::string WithoutTrailingSeparator(std::string folder) {
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    return folder;
}

std::string PreferenceFolder() {
    // Without a per-user folder nothing is saved: never fall back to the file-system root.
    char* path = SDL_GetPrefPath("", "Jorvel");
    if (!path) {
        Log::Error(std::string("No folder for saved data, nothing will be saved: ") + SDL_GetError());
        return {};
    }
    std::string folder(path);
    SDL_free(path);
    return folder;
}

std::string TemporaryFolder() {
    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
    // mkdtemp overwrites the six X's in place, so the pattern must be a writable string and
    // afterwards holds the real name.
    std::string pattern = ((error ? fs::path("/tmp") : base) / "jorvel-data-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        Log::Error("No folder for saved data: " + std::string(std::strerror(errno)));
        return {};
    }
    State().temporary = pattern;
    return pattern;
}

}  // namespace

// The reference points into the shared state: copy the path before calling Set or starting another
// Engine.
const std::string& DataFolder::path() {
    Folders& folders = State();
    if (!folders.current) {
        bool headless = !Engine::Exists() || Engine::Current().headless();
        folders.current = WithoutTrailingSeparator(headless ? TemporaryFolder() : PreferenceFolder());
    }
    if (!folders.current->empty()) {
        std::error_code error;
        fs::create_directories(*folders.current, error);
        if (error) Log::Error("Cannot create the data folder " + *folders.current + ": " + error.message());
        if (!error && !folders.swept) Storage::RemoveStaleTemporaries(*folders.current);
        folders.swept = true;
    }
    return *folders.current;
}

void DataFolder::Set(std::string folder) {
    State().current = WithoutTrailingSeparator(std::move(folder));
    State().swept = false;
}

}  // namespace jorvel
