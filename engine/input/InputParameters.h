#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace jorvel {

// "name(key=value,key=value)" as written in processor and interaction texts.
struct InputParameters {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;

    static std::optional<InputParameters> Parse(std::string_view text);
    // Splits "a,b(x=1,y=2),c" at the commas outside parentheses.
    static std::vector<std::string_view> SplitList(std::string_view text);

    bool Has(std::string_view key) const;
    // Nothing when the key is missing or its value is not a number (or not true/false).
    std::optional<float> Float(std::string_view key) const;
    std::optional<bool> Bool(std::string_view key) const;
};

}  // namespace jorvel
