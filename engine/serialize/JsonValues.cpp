/*
 * Converts between content JSON and the engine's value types. The To functions return an empty
 * optional for input they refuse, so a caller never gets a half-read value; they report nothing
 * themselves. Vectors, colours and keys pass through ReadFloats, which takes each number from
 * ToFloat and adds the world limit. In the other direction the From functions build on FromFloat,
 * and what they write for finite values within the limits has the shape the To functions read.
 */
#include "engine/serialize/JsonValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

namespace jorvel {

namespace {

// Vector components: finite and inside the world's extent.
bool ReadFloats(const Json& json, float* out, std::size_t count) {
    // The length must match exactly. On failure out may already hold some components, so callers
    // drop it.
    if (!json.is_array() || json.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        std::optional<float> value = JsonValues::ToFloat(json[i]);
        if (!value || std::abs(*value) > JsonValues::kWorldExtent) return false;
        out[i] = *value;
    }
    return true;
}

// A tangent may also be "Infinity" or "-Infinity": the curve steps there.
std::optional<float> ToTangent(const Json& json) {
    // Comparing a value that is not a string with text is simply false, so numbers fall through to
    // ToFloat.
    if (json == "Infinity") return std::numeric_limits<float>::infinity();
    if (json == "-Infinity") return -std::numeric_limits<float>::infinity();
    return JsonValues::ToFloat(json);
}

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Reads two digits per channel: "#FF8000" gives 255, 128 and 0, so 1.0, about 0.502 and 0.0. Alpha
// stays 1 unless the text has nine characters.
std::optional<Color> FromHex(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        std::optional<int> high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
        if (!high || !low) return std::nullopt;
        channels[channel] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

// Time and value are held to the world extent; tangents may be any finite float or infinite. With
// two entries both tangents stay 0.
std::optional<Keyframe> ToKeyframe(const Json& json) {
    if (!json.is_array() || (json.size() != 2 && json.size() != 4)) return std::nullopt;
    float values[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    // ReadFloats wants an exact length, so the first two entries are put in an array of their own.
    if (!ReadFloats(Json{json[0], json[1]}, values, 2)) return std::nullopt;
    for (std::size_t i = 2; i < json.size(); ++i) {
        std::optional<float> tangent = ToTangent(json[i]);
        if (!tangent) return std::nullopt;
        values[i] = *tangent;
    }
    return Keyframe{values[0], values[1], values[2], values[3]};
}

}  // namespace

// The limit in this text repeats kWorldExtent by hand, so the two must change together.
std::string JsonValues::VectorExpectation(int components) {
    static const char* const forms[] = {"[x]", "[x, y]", "[x, y, z]", "[x, y, z, w]"};
    return std::string(forms[std::clamp(components, 1, 4) - 1]) + ", each between -100000 and 100000";
}

std::optional<float> JsonValues::ToFloat(const Json& json) {
    if (!json.is_number()) return std::nullopt;
    const double value = json.get<double>();
    // A double such as 1e39 is finite but has no float value, so it is refused before the cast.
    if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(value);
}

// The parser stores whole numbers without a sign as unsigned, negative ones as signed and those
// with a fraction or exponent as floating point. Each is checked against int's range in its own
// type before the cast.
std::optional<int> JsonValues::ToInt(const Json& json) {
    // Read as signed, 18446744073709551615 would pass for -1.
    if (json.is_number_unsigned()) {
        auto value = json.get<unsigned long long>();
        if (value > static_cast<unsigned long long>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(value);
    }
    // Also true for unsigned values, which is why that branch has to come first.
    if (json.is_number_integer()) {
        long long value = json.get<long long>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(value);
    }
    if (json.is_number_float()) {
        double value = json.get<double>();
        // Accepts 3.0 and refuses 3.5. NaN fails the first test, as it equals nothing, and
        // infinity the second.
        if (value != std::floor(value) || std::abs(value) > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(value);
    }
    return std::nullopt;
}

std::optional<Vector2> JsonValues::ToVector2(const Json& json) {
    Vector2 v;
    // Writes all components through a pointer to x, so Vector2 must hold its floats in a row, x
    // first. The same goes for the vectors below.
    return ReadFloats(json, &v.x, 2) ? std::optional(v) : std::nullopt;
}

std::optional<Vector3> JsonValues::ToVector3(const Json& json) {
    Vector3 v;
    return ReadFloats(json, &v.x, 3) ? std::optional(v) : std::nullopt;
}

std::optional<Vector4> JsonValues::ToVector4(const Json& json) {
    Vector4 v;
    return ReadFloats(json, &v.x, 4) ? std::optional(v) : std::nullopt;
}

// The array's length picks the form, as ToVector3 refuses four components and ToVector4 three.
std::optional<Quaternion> JsonValues::ToQuaternion(const Json& json) {
    if (std::optional<Vector3> euler = ToVector3(json)) return Quaternion::Euler(*euler);
    if (std::optional<Vector4> q = ToVector4(json)) {
        Quaternion rotation(q->x, q->y, q->z, q->w);
        // A quaternion shorter than about 1e-6 has no usable direction to normalise. Longer ones
        // need not be of unit length: [0, 0, 0, 2] becomes [0, 0, 0, 1].
        if (Quaternion::Dot(rotation, rotation) < 1e-12f) return std::nullopt;
        return rotation.normalized();
    }
    return std::nullopt;
}

std::optional<Color> JsonValues::ToColor(const Json& json) {
    if (json.is_string()) return FromHex(json.get<std::string>());
    // Alpha starts at 1 for the three-component form. Channels are not clamped to 0..1; only
    // ReadFloats' limit applies.
    float c[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    if (!json.is_array() || (json.size() != 3 && json.size() != 4) || !ReadFloats(json, c, json.size()))
        return std::nullopt;
    return Color(c[0], c[1], c[2], c[3]);
}

std::optional<AnimationCurve> JsonValues::ToCurve(const Json& json) {
    const Json* keys = &json;
    if (json.is_object()) {
        auto it = json.find("keys");
        // An object may hold "keys" and nothing else; a further key makes the whole curve invalid.
        if (it == json.end() || json.size() != 1) return std::nullopt;
        keys = &*it;
    }
    if (!keys->is_array()) return std::nullopt;
    std::vector<Keyframe> frames;
    for (const Json& key : *keys) {
        std::optional<Keyframe> frame = ToKeyframe(key);
        if (!frame) return std::nullopt;
        frames.push_back(*frame);
    }
    return AnimationCurve(std::move(frames));
}

// Keys may come in any order and may be missing: without "mode" the gradient blends, and a missing
// list is passed on empty. One bad entry refuses the whole gradient.
std::optional<Gradient> JsonValues::ToGradient(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    std::vector<Gradient::ColorKey> colors;
    std::vector<Gradient::AlphaKey> alphas;
    Gradient::Mode mode = Gradient::Mode::Blend;
    for (const auto& [key, value] : json.items()) {
        if (key == "colors" && value.is_array()) {
            for (const Json& entry : value) {
                float c[4];
                if (!ReadFloats(entry, c, 4)) return std::nullopt;
                // The fourth number is the key's time, not an alpha.
                colors.push_back({Color(c[0], c[1], c[2]), c[3]});
            }
        } else if (key == "alphas" && value.is_array()) {
            for (const Json& entry : value) {
                float a[2];
                if (!ReadFloats(entry, a, 2)) return std::nullopt;
                alphas.push_back({a[0], a[1]});
            }
        } else if (key == "mode" && (value == "Blend" || value == "Fixed")) {
            mode = value == "Blend" ? Gradient::Mode::Blend : Gradient::Mode::Fixed;
        } else {
            // Reached by an unknown key as well as by a known one whose value has the wrong type.
            return std::nullopt;
        }
    }
    Gradient gradient;
    gradient.SetKeys(std::move(colors), std::move(alphas));
    gradient.setMode(mode);
    return gradient;
}

Json JsonValues::FromFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero also compares equal to zero, so it is written without its sign.
    if (value == 0.0f) return 0.0;
    char text[32];
    // to_chars finds the shortest text that reads back as the same float, and strtod turns that
    // into the double nearest to it. It writes no terminator, which strtod needs.
    auto result = std::to_chars(text, text + sizeof text, value);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

Json JsonValues::FromVector(const float* components, int count) {
    Json array = Json::array();
    for (int i = 0; i < count; ++i) array.push_back(FromFloat(components[i]));
    return array;
}

Json JsonValues::FromVector2(Vector2 v) { return FromVector(&v.x, 2); }
Json JsonValues::FromVector3(Vector3 v) { return FromVector(&v.x, 3); }
Json JsonValues::FromVector4(Vector4 v) { return FromVector(&v.x, 4); }

// Euler read-back is noisy in the last digits (89.99999); at 1e-4 degrees a rotation written, read and
// written again comes out the same.
Json JsonValues::FromQuaternion(Quaternion q) {
    Vector3 e = q.eulerAngles();
    auto tidy = [](float degrees) {
        float rounded = std::round(degrees * 1e4f) / 1e4f;
        // An angle of 359.99997 rounds to 360 and is written as 0, so one rotation does not get
        // two spellings. The test for zero also drops the sign of -0.
        return rounded >= 360.0f || rounded == 0.0f ? 0.0f : rounded;
    };
    return FromVector3({tidy(e.x), tidy(e.y), tidy(e.z)});
}

Json JsonValues::FromColor(Color c) { return FromVector(&c.r, 4); }

// Writes all four numbers even for flat tangents. An infinite tangent becomes the string that
// ToTangent reads.
Json JsonValues::FromCurve(const AnimationCurve& curve) {
    Json keys = Json::array();
    for (const Keyframe& k : curve.keys()) {
        const float values[4] = {k.time, k.value, k.inTangent, k.outTangent};
        keys.push_back(FromVector(values, 4));
    }
    return Json{{"keys", std::move(keys)}};
}

// A colour key's own alpha is not written; opacity comes from the alpha keys alone.
Json JsonValues::FromGradient(const Gradient& gradient) {
    Json colors = Json::array(), alphas = Json::array();
    for (const auto& key : gradient.colorKeys()) {
        const float values[4] = {key.color.r, key.color.g, key.color.b, key.time};
        colors.push_back(FromVector(values, 4));
    }
    for (const auto& key : gradient.alphaKeys()) {
        const float values[2] = {key.alpha, key.time};
        alphas.push_back(FromVector(values, 2));
    }
    return Json{{"colors", std::move(colors)},
                {"alphas", std::move(alphas)},
                {"mode", gradient.mode() == Gradient::Mode::Blend ? "Blend" : "Fixed"}};
}

}  // namespace jorvel
