/*
 * Turns an interaction text into a Press or Hold setting by way of InputParameters. The result is
 * reset first and again on failure, so no half-read setting gets out.
 */
#include "engine/input/InputInteraction.h"

#include "engine/input/InputParameters.h"

namespace jorvel {

bool InputInteraction::Parse(std::string_view text, InputInteraction& out, std::string& error) {
    out = {};
    auto entries = InputParameters::SplitList(text);
    if (entries.empty()) return true;
    auto parameters = entries.size() == 1 ? InputParameters::Parse(entries.front()) : std::nullopt;
    if (parameters && parameters->name == "press" && parameters->values.empty()) return true;
    if (parameters && parameters->name == "hold") {
        out.kind = Kind::Hold;
        if (!parameters->Has("duration")) return true;
        // A duration that is negative or not a number falls through to the error below.
        if (auto duration = parameters->Float("duration"); duration && *duration >= 0.0f) {
            out.duration = *duration;
            return true;
        }
    }
    error = "unknown or malformed interaction \"" + std::string(text) + "\"";
    out = {};
    return false;
}

}  // namespace jorvel
