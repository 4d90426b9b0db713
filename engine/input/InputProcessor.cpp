/*
 * Parses a comma-separated text into a list of processors and runs values through it. ParseList
 * splits the text, Make turns each entry into a processor, and ApplyAll feeds each result to the
 * next, so the order written is the order applied. One bad entry discards the whole list.
 */
#include "engine/input/InputProcessor.h"

#include <optional>

#include "engine/input/InputParameters.h"

namespace jorvel {

namespace {

// A parameter that is absent takes its default; a present one must be well formed.
bool ReadFloat(const InputParameters& p, std::string_view key, float& value) {
    // An absent key leaves value untouched, so the caller puts the default there beforehand.
    if (!p.Has(key)) return true;
    auto parsed = p.Float(key);
    if (parsed) value = *parsed;
    return parsed.has_value();
}

bool ReadBool(const InputParameters& p, std::string_view key, bool& value) {
    if (!p.Has(key)) return true;
    auto parsed = p.Bool(key);
    if (parsed) value = *parsed;
    return parsed.has_value();
}

std::optional<InputProcessor> Make(const InputParameters& p) {
    InputProcessor processor;
    if (p.name == "invert" || p.name == "invertVector2") {
        // Both axes flip unless switched off: "invertVector2(invertX=false)" gives the factor (1,
        // -1).
        bool invertX = true, invertY = true;
        if (!ReadBool(p, "invertX", invertX) || !ReadBool(p, "invertY", invertY)) return std::nullopt;
        processor.kind = InputProcessor::Kind::Invert;
        processor.factor = {invertX ? -1.0f : 1.0f, invertY ? -1.0f : 1.0f};
        return processor;
    }
    if (p.name == "scale") {
        float factor = 1.0f;
        if (!ReadFloat(p, "factor", factor)) return std::nullopt;
        processor.factor = {factor, factor};
        return processor;
    }
    if (p.name == "scaleVector2") {
        // The factor starts at (1, 1), so an absent axis stays unscaled: "scaleVector2(x=0.1)"
        // gives (0.1, 1).
        if (!ReadFloat(p, "x", processor.factor.x) || !ReadFloat(p, "y", processor.factor.y)) return std::nullopt;
        return processor;
    }
    if (p.name == "normalize") {
        processor.kind = InputProcessor::Kind::Normalize;
        return processor;
    }
    return std::nullopt;
}

}  // namespace

Vector2 InputProcessor::Apply(Vector2 value) const {
    switch (kind) {
    // Inverting is scaling by -1 or 1 per axis, so both kinds share the multiplication.
    case Kind::Invert:
    case Kind::Scale: return Vector2::Scale(value, factor);
    case Kind::Normalize: return value.normalized();
    }
    return value;
}

bool InputProcessor::ParseList(std::string_view text, std::vector<InputProcessor>& out, std::string& error) {
    out.clear();
    for (std::string_view entry : InputParameters::SplitList(text)) {
        auto parameters = InputParameters::Parse(entry);
        auto processor = parameters ? Make(*parameters) : std::nullopt;
        if (!processor) {
            error = "unknown or malformed processor \"" + std::string(entry) + "\"";
            out.clear();
            return false;
        }
        out.push_back(*processor);
    }
    return true;
}

// Order matters: for (3, 4), "normalize,scale(factor=2)" gives (1.2, 1.6), but the reverse order
// gives (0.6, 0.8).
Vector2 InputProcessor::ApplyAll(const std::vector<InputProcessor>& processors, Vector2 value) {
    for (const auto& processor : processors) value = processor.Apply(value);
    return value;
}

}  // namespace jorvel
