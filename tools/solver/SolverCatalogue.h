#pragma once

#include <string>
#include <vector>

namespace jorvel {

// The shipped levels as the catalogue lists them (normal and demo lists), each scene once, for the
// solver's table.
struct SolverCatalogue {
    struct Entry {
        std::string scene;
        int world = 0;
        bool challenge = false;
    };
    static std::vector<Entry> Levels();
    static const char* WorldName(int world);
};

}  // namespace jorvel
