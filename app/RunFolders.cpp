/*
 * Finds the content folder installed beside the executable and hands the command line's folders to
 * the asset and data systems.
 */
#include "app/RunFolders.h"

#include <filesystem>

#include <SDL.h>

#include "engine/platform/DataFolder.h"
#include "engine/serialize/Asset.h"

namespace jorvel {

std::string RunFolders::InstalledContent() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    const std::filesystem::path folder = std::filesystem::path(base) / JORVEL_INSTALLED_CONTENT;
    // The path above holds its own copy of the string, so SDL's buffer can be freed here, ahead of
    // both returns.
    SDL_free(base);
    std::error_code error;
    if (!std::filesystem::is_directory(folder / "scenes", error)) return {};
    return folder.lexically_normal().string();
}

void RunFolders::Apply(const CommandLine& options) {
    for (const std::string& folder : options.contentDirs) Assets::AddContentFolder(folder);
    if (options.dataDir.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    DataFolder::Set(options.dataDir);
}

}  // namespace jorvel
