#pragma once

#include <string>

#include "app/CommandLine.h"

namespace jorvel {

// The extra content folders and the data folder named on the command line, for the current Engine.
class RunFolders {
public:
    // The content an installed game ships beside its executable, or empty to use the build's.
    static std::string InstalledContent();
    static void Apply(const CommandLine& options);
};

}  // namespace jorvel
