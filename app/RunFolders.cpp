/*
 * Registers the content folders in command-line order, then creates and selects the data folder if
 * one was named.
 */
#include "app/RunFolders.h"

#include <filesystem>

#include "engine/platform/DataFolder.h"
#include "engine/serialize/Asset.h"

namespace jorvel {

void RunFolders::Apply(const CommandLine& options) {
    for (const std::string& folder : options.contentDirs) Assets::AddContentFolder(folder);
    if (options.dataDir.empty()) return;
    std::error_code error;
    // With the error_code argument a failed creation does not throw.
    std::filesystem::create_directories(options.dataDir, error);
    DataFolder::Set(options.dataDir);
}

}  // namespace jorvel
