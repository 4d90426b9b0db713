/*
 * Turns JSON text into an AnimationClip, tolerating mistakes in single curves. A request through
 * Assets goes to LoadClip, then FromFile, then FromText, which hands the parsed tree to
 * ClipParser. The parser checks each value's type before reading it, looks up each property name
 * in the AnimatedProperty table, and works out the tangents that the keys leave open. An error in
 * the clip itself gives null, while an error inside a curve costs only that curve.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/AnimatedProperty.h"

namespace jorvel {

namespace {

using Json = nlohmann::json;

enum class Interpolation { Linear, Smooth, Constant };

// The asset path has no extension, so it is added here. An empty result from ContentFile means the
// path was refused, which is logged and gives null.
std::shared_ptr<Asset> LoadClip(std::string_view path) {
    std::string relative = std::string(path) + ".json";
    std::string file = Assets::ContentFile(relative);
    if (file.empty()) {
        Log::Error("Bad animation path '" + std::string(path) + "'");
        return nullptr;
    }
    return AnimationClip::FromFile(file, Assets::ContentLabel(relative));
}

// The comma expression turns the call into an initialiser, so the loader is registered during
// static initialisation.
const bool loaderRegistered = (Assets::RegisterLoader(typeid(AnimationClip), LoadClip), true);

// The keys must differ in time, or this divides by zero; DeriveTangents checks that before each
// call.
float Slope(const Keyframe& a, const Keyframe& b) { return (b.value - a.value) / (b.time - a.time); }

// Fills in the tangents that the keys did not give.
void DeriveTangents(std::vector<Keyframe>& keys, const std::vector<bool>& explicitTangents, Interpolation interpolation) {
    // An infinite tangent marks a step: the value holds until the next key instead of sloping
    // towards it.
    const float infinity = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (explicitTangents[i]) continue;
        Keyframe& key = keys[i];
        // Two keys may share a time to make a jump. Such a neighbour counts as missing, which
        // keeps Slope from dividing by zero.
        bool hasPrevious = i > 0 && keys[i - 1].time < key.time;
        bool hasNext = i + 1 < keys.size() && keys[i + 1].time > key.time;
        switch (interpolation) {
            case Interpolation::Constant:
                key.inTangent = key.outTangent = infinity;
                break;
            case Interpolation::Linear:
                // Each side follows the straight line to its neighbour. For keys (0, 0) and (0.5,
                // 1) the slope is 2, so the first key leaves at 2 and the second arrives at 2; the
                // outer sides are 0.
                key.inTangent = hasPrevious ? Slope(keys[i - 1], key) : 0.0f;
                key.outTangent = hasNext ? Slope(key, keys[i + 1]) : 0.0f;
                break;
            case Interpolation::Smooth:
                // An inner key takes the slope between its two neighbours: for (0, 0), (1, 3), (2,
                // 4) the middle one gets (4 - 0) / (2 - 0) = 2. End keys, and those beside a jump,
                // are flat.
                key.inTangent = key.outTangent = hasPrevious && hasNext ? Slope(keys[i - 1], keys[i + 1]) : 0.0f;
                break;
        }
    }
}

// Reads one clip. Places in error messages are written like "/curves/2/keys/0", counting from
// zero. It keeps a reference to the source name, so that string must outlive the parser.
class ClipParser {
public:
    explicit ClipParser(const std::string& source) : source_(source) {}

    // Checks "loop" and "length" strictly, since a wrong one there gives null for the whole clip.
    // A clip without "curves" is valid and has length 0 unless one is given.
    std::shared_ptr<AnimationClip> Parse(const Json& root) {
        if (!root.is_object()) return Fail("", "a clip is an object");
        bool loop = false;
        if (root.contains("loop")) {
            if (!root["loop"].is_boolean()) return Fail("/loop", "expected true or false");
            loop = root["loop"].get<bool>();
        }
        std::vector<AnimationClip::Curve> curves;
        float lastKey = 0.0f;
        if (root.contains("curves")) {
            const Json& list = root["curves"];
            if (!list.is_array()) return Fail("/curves", "expected a list of curves");
            for (std::size_t i = 0; i < list.size(); ++i) {
                std::string at = "/curves/" + std::to_string(i);
                if (auto curve = ParseCurve(list[i], at)) {
                    // ParseCurve accepts keys only in time order, so the last key is also the
                    // latest.
                    if (!curve->curve.keys().empty()) lastKey = std::max(lastKey, curve->curve.keys().back().time);
                    curves.push_back(std::move(*curve));
                }
            }
        }
        float length = lastKey;
        if (root.contains("length")) {
            // Zero is allowed. A given length replaces the last key's time whether it is shorter
            // or longer.
            if (!root["length"].is_number() || !std::isfinite(root["length"].get<float>()) || root["length"].get<float>() < 0.0f)
                return Fail("/length", "expected a length in seconds, not negative");
            length = root["length"].get<float>();
        }
        return std::make_shared<AnimationClip>(length, loop, std::move(curves));
    }

private:
    std::shared_ptr<AnimationClip> Fail(const std::string& at, const std::string& message) {
        Report(at, message);
        return nullptr;
    }

    void Report(const std::string& at, const std::string& message) {
        Log::Error(source_ + ": " + (at.empty() ? "/" : at) + ": " + message);
    }

    // Returns nothing at the first problem, after reporting it, so Parse carries on with the next
    // curve. A curve that is returned has at least one key and a property that was registered when
    // it was read.
    std::optional<AnimationClip::Curve> ParseCurve(const Json& json, const std::string& at) {
        if (!json.is_object()) return Skip(at, "a curve is an object");
        AnimationClip::Curve curve;
        if (json.contains("path")) {
            if (!json["path"].is_string()) return Skip(at + "/path", "expected a child path");
            curve.path = json["path"].get<std::string>();
        }
        if (!json.contains("property") || !json["property"].is_string()) return Skip(at + "/property", "expected a property name");
        curve.property = json["property"].get<std::string>();
        // The property has to be registered by now: a clip read before that loses the curve.
        const AnimatedProperty* property = AnimatedProperty::Find(curve.property);
        if (!property) return Skip(at + "/property", "no animatable property '" + curve.property + "'");

        Interpolation interpolation = Interpolation::Linear;
        if (json.contains("interpolation")) {
            std::string name = json["interpolation"].is_string() ? json["interpolation"].get<std::string>() : "";
            if (name == "linear") interpolation = Interpolation::Linear;
            else if (name == "smooth") interpolation = Interpolation::Smooth;
            else if (name == "constant") interpolation = Interpolation::Constant;
            else return Skip(at + "/interpolation", "expected linear, smooth or constant");
        }
        // On/off properties override the file's choice. This comes after the name check, so a
        // misspelled interpolation still costs the curve.
        if (property->kind == AnimatedProperty::Kind::Flag) interpolation = Interpolation::Constant;

        if (!json.contains("keys") || !json["keys"].is_array() || json["keys"].empty())
            return Skip(at + "/keys", "expected a list of keys");
        std::vector<Keyframe> keys;
        // Runs parallel to `keys`: entry i tells DeriveTangents to leave key i alone.
        std::vector<bool> explicitTangents;
        const Json& list = json["keys"];
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string keyAt = at + "/keys/" + std::to_string(i);
            Keyframe key;
            bool tangents = false;
            if (!ParseKey(list[i], key, tangents)) return Skip(keyAt, "expected [time, value], [time, value, in, out] or an object with time and value");
            if (!std::isfinite(key.time) || !std::isfinite(key.value)) return Skip(keyAt, "time and value must be finite");
            // Equal times pass, so [0.5, 0] followed by [0.5, 1] makes a jump at half a second.
            if (!keys.empty() && key.time < keys.back().time) return Skip(keyAt, "keys must be in time order");
            keys.push_back(key);
            explicitTangents.push_back(tangents);
        }
        DeriveTangents(keys, explicitTangents, interpolation);
        curve.curve = AnimationCurve(std::move(keys));
        return curve;
    }

    // Checks the type before converting, since the library throws when text is read as a number.
    // On false, `out` is untouched.
    static bool Number(const Json& json, float& out) {
        if (!json.is_number()) return false;
        out = json.get<float>();
        return true;
    }

    // Accepts the list and the object form. A list of three is refused, because a lone tangent
    // would not say which side it belongs to.
    static bool ParseKey(const Json& json, Keyframe& key, bool& tangents) {
        if (json.is_array()) {
            if (json.size() != 2 && json.size() != 4) return false;
            if (!Number(json[0], key.time) || !Number(json[1], key.value)) return false;
            tangents = json.size() == 4;
            return !tangents || (Number(json[2], key.inTangent) && Number(json[3], key.outTangent));
        }
        if (!json.is_object() || !json.contains("time") || !json.contains("value")) return false;
        if (!Number(json["time"], key.time) || !Number(json["value"], key.value)) return false;
        // One given tangent marks both as explicit, so the other is not derived and keeps the
        // value Keyframe starts with.
        tangents = json.contains("inTangent") || json.contains("outTangent");
        if (json.contains("inTangent") && !Number(json["inTangent"], key.inTangent)) return false;
        if (json.contains("outTangent") && !Number(json["outTangent"], key.outTangent)) return false;
        return true;
    }

    std::optional<AnimationClip::Curve> Skip(const std::string& at, const std::string& message) {
        Report(at, message + "; the curve is left out");
        return std::nullopt;
    }

    const std::string& source_;
};

}  // namespace

AnimationClip::AnimationClip(float length, bool loop, std::vector<Curve> curves)
    : length_(length), loop_(loop), curves_(std::move(curves)) {}

std::shared_ptr<AnimationClip> AnimationClip::FromText(std::string_view json, const std::string& source) {
    // The third argument turns exceptions off: bad text gives a discarded value, which is tested
    // next.
    Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded()) {
        Log::Error(source + ": not valid JSON");
        return nullptr;
    }
    return ClipParser(source).Parse(root);
}

std::shared_ptr<AnimationClip> AnimationClip::FromFile(const std::string& file, const std::string& label) {
    std::ifstream in(file);
    if (!in) {
        Log::Error("Cannot read the animation '" + file + "'");
        return nullptr;
    }
    std::stringstream text;
    // An empty file gives empty text, which FromText then reports as invalid JSON.
    text << in.rdbuf();
    return FromText(text.str(), label.empty() ? file : label);
}

}  // namespace jorvel
