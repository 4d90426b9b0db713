#pragma once

#include <nlohmann/json_fwd.hpp>

namespace jorvel {

// Content JSON keeps its keys in file order, so reports and dumps read like the files.
using Json = nlohmann::ordered_json;

}  // namespace jorvel
