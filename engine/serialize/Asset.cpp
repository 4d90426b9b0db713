/*
 * Finds and caches assets by type and path, and turns relative content paths into file names. Load
 * asks the cache first, then the loader registered for the type. Loaders, cache and extra folders
 * are shared by the whole process; the last two are emptied by the reset handed to the Engine,
 * while loaders stay registered.
 */
#include "engine/serialize/Asset.h"

#include <filesystem>
#include <map>
#include <vector>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace jorvel {

namespace {

// Created on first use, so loaders can be registered during static initialisation whatever the
// order of the source files.
std::unordered_map<std::type_index, Assets::Loader>& Loaders() {
    static std::unordered_map<std::type_index, Assets::Loader> loaders;
    return loaders;
}

std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>>& Cache() {
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> cache;
    return cache;
}

std::vector<std::string>& ExtraFolders() {
    static std::vector<std::string> folders;
    return folders;
}

const bool resetRegistered = (Engine::RegisterReset([] {
                                  Cache().clear();
                                  ExtraFolders().clear();
                              }),
                              true);

// Any ".." is refused, even inside a name such as "a..b".
bool IsContainedPath(std::string_view relativePath) {
    return !relativePath.empty() && relativePath.front() != '/' && relativePath.find("..") == std::string_view::npos &&
           relativePath.find('\\') == std::string_view::npos;
}

// The extra folder holding the file, or null when the built-in content should be used.
const std::string* ExtraFolderWith(std::string_view relativePath) {
    // Folders are tried in the order they were added, and the first that has the file wins. The
    // error code overload makes a failed lookup count as not found instead of throwing.
    for (const std::string& folder : ExtraFolders()) {
        std::error_code error;
        if (std::filesystem::exists(folder + "/" + std::string(relativePath), error)) return &folder;
    }
    return nullptr;
}

}  // namespace

void Assets::RegisterLoader(std::type_index type, Loader loader) { Loaders()[type] = std::move(loader); }

std::shared_ptr<Asset> Assets::Load(std::type_index type, std::string_view path) {
    auto key = std::make_pair(type, std::string(path));
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    auto loader = Loaders().find(type);
    if (loader == Loaders().end()) {
        Log::Error("No loader for the asset '" + std::string(path) + "'");
        return nullptr;
    }
    std::shared_ptr<Asset> asset = loader->second(path);
    if (asset) asset->SetAssetPath(std::string(path));
    // A null result is cached too, so a failed load is not tried again until the cache is cleared.
    Cache()[key] = asset;
    return asset;
}

void Assets::ClearCache() { Cache().clear(); }

std::string Assets::ContentFile(std::string_view relativePath) {
    if (!IsContainedPath(relativePath)) return {};
    const std::string* extra = ExtraFolderWith(relativePath);
    return (extra ? *extra : Engine::Current().contentDir()) + "/" + std::string(relativePath);
}

std::string Assets::ContentLabel(std::string_view relativePath) {
    const std::string* extra = IsContainedPath(relativePath) ? ExtraFolderWith(relativePath) : nullptr;
    // A refused path is still labelled, under "content", so that an error message can name it.
    return (extra ? *extra : std::string("content")) + "/" + std::string(relativePath);
}

void Assets::AddContentFolder(std::string folder) { ExtraFolders().push_back(std::move(folder)); }

}  // namespace jorvel
