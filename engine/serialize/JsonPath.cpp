/*
 * Extends a path by one step, a key or an index, leaving the base as it is.
 */
#include "engine/serialize/JsonPath.h"

namespace jorvel {

std::string JsonPath::Key(std::string_view base, std::string_view key) {
    std::string path(base);
    path += '/';
    // Escaping keeps a '/' inside a key from reading as a new step: "a/b~c" below "/x" gives
    // "/x/a~1b~0c".
    for (char c : key) {
        if (c == '~') path += "~0";
        else if (c == '/') path += "~1";
        else path += c;
    }
    return path;
}

std::string JsonPath::Index(std::string_view base, std::size_t index) {
    return std::string(base) + "/" + std::to_string(index);
}

}  // namespace jorvel
