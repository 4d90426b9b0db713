#include "engine/platform/DataFolder.h"

#include <SDL.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace jorvel {

namespace {

std::optional<std::string>& Folder() {
    static std::optional<std::string> folder;
    return folder;
}

const bool resetRegistered = (Engine::RegisterReset([] { Folder().reset(); }), true);

std::string PreferenceFolder() {
    char* path = SDL_GetPrefPath("", "Jorvel");
    if (!path) {
        Log::Error(std::string("No folder for saved data: ") + SDL_GetError());
        return {};
    }
    std::string folder(path);
    SDL_free(path);
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    return folder;
}

}  // namespace

const std::string& DataFolder::path() {
    if (!Folder()) Folder() = PreferenceFolder();
    return *Folder();
}

void DataFolder::Set(std::string folder) {
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    Folder() = std::move(folder);
}

}  // namespace jorvel
