/*
 * Turns a text such as "scale(factor=2)" into a name and key/value strings, then converts values
 * only when they are asked for. Parse hands the text between the outer parentheses to SplitList
 * and cuts each entry at its first equals sign. Malformed structure fails in Parse, while a bad
 * number or boolean surfaces later as an empty optional.
 */
#include "engine/input/InputParameters.h"

#include <charconv>
#include <cmath>

namespace jorvel {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// With a repeated key the first entry wins, since Parse keeps duplicates in written order.
const std::string* Find(const InputParameters& p, std::string_view key) {
    for (const auto& [k, v] : p.values)
        if (k == key) return &v;
    return nullptr;
}

}  // namespace

std::vector<std::string_view> InputParameters::SplitList(std::string_view text) {
    std::vector<std::string_view> parts;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // The extra pass at i == text.size() closes the last part as a comma would. Empty parts
        // are dropped, so "a,,b" gives two parts.
        if (i == text.size() || (text[i] == ',' && depth == 0)) {
            std::string_view part = Trim(text.substr(start, i - start));
            if (!part.empty()) parts.push_back(part);
            start = i + 1;
        } else if (text[i] == '(') {
            ++depth;
        } else if (text[i] == ')') {
            --depth;
        }
    }
    return parts;
}

std::optional<InputParameters> InputParameters::Parse(std::string_view text) {
    text = Trim(text);
    InputParameters parsed;
    auto open = text.find('(');
    if (open == std::string_view::npos) {
        if (text.empty() || text.find(')') != std::string_view::npos) return std::nullopt;
        parsed.name = std::string(text);
        return parsed;
    }
    if (text.back() != ')' || open == 0) return std::nullopt;
    parsed.name = std::string(Trim(text.substr(0, open)));
    // The 2 removes both parentheses: "scale(factor=2)" has size 15 and open 5, leaving the 8
    // characters of "factor=2".
    std::string_view inside = text.substr(open + 1, text.size() - open - 2);
    for (std::string_view entry : SplitList(inside)) {
        auto equals = entry.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        parsed.values.emplace_back(std::string(Trim(entry.substr(0, equals))),
                                   std::string(Trim(entry.substr(equals + 1))));
    }
    return parsed;
}

bool InputParameters::Has(std::string_view key) const { return Find(*this, key) != nullptr; }

std::optional<float> InputParameters::Float(std::string_view key) const {
    const std::string* text = Find(*this, key);
    if (!text) return std::nullopt;
    float value = 0.0f;
    // from_chars ignores the locale and stops at the first character it cannot use, so the end
    // check below is what rejects "2x".
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // "inf" and "nan" read as numbers too: a hold without end, a scale to no number.
    if (error != std::errc() || end != text->data() + text->size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<bool> InputParameters::Bool(std::string_view key) const {
    const std::string* text = Find(*this, key);
    if (!text) return std::nullopt;
    if (*text == "true") return true;
    if (*text == "false") return false;
    return std::nullopt;
}

}  // namespace jorvel
