#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace jorvel {

// JSON Pointer strings ("/objects/3/components/0/_speed") for naming a place in a content file.
class JsonPath {
public:
    static std::string Key(std::string_view base, std::string_view key);
    static std::string Index(std::string_view base, std::size_t index);
};

}  // namespace jorvel
