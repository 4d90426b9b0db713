#pragma once

#include <memory>
#include <string>

#include "engine/serialize/Json.h"

namespace jorvel {

// Reads a whole content file as JSON.
class JsonFile {
public:
    // Null when the file is missing (silently) or malformed (reported with the position of the fault).
    // The label names the file in reports. A file read before, and unchanged since, is not parsed again.
    static std::shared_ptr<const Json> Read(const std::string& path, const std::string& label);
};

}  // namespace jorvel
