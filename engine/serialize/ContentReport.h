#pragma once

#include <string_view>

namespace jorvel {

// Reports a fault in authored content: the file, the JSON path and what is wrong. Each distinct fault
// is logged once per Engine, however many times the file is loaded or the prefab instantiated.
class ContentReport {
public:
    static void Error(std::string_view file, std::string_view path, std::string_view message);
};

}  // namespace jorvel
