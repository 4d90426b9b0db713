#pragma once

#include "app/CommandLine.h"

namespace jorvel {

// The extra content folders and the data folder named on the command line, for the current Engine.
class RunFolders {
public:
    static void Apply(const CommandLine& options);
};

}  // namespace jorvel
