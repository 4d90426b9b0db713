#pragma once

#include "tools/sfxgen/SoundDescription.h"

#include <string>
#include <vector>

namespace jorvel {

// Reads the JSON sound description. Every fault (bad JSON, unknown or missing field, wrong type, value
// out of range) throws a DescriptionError naming the sound and the JSON path.
class SoundDescriptionParser {
public:
    static std::vector<SoundDescription> Parse(const std::string& text);
    static std::vector<SoundDescription> ParseFile(const std::string& path);
};

}  // namespace jorvel
