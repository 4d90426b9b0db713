/*
 * Turns JSON text into checked sound descriptions, stopping at the first fault it meets. ParseFile
 * loads the text and Parse walks it: each sound goes through ParseSound, which hands its layers to
 * ParseLayer and so on down to filters and ramps. Node carries a JSON value with its pointer and
 * sound name through this descent, so an error can name the place. Order matters where one field
 * bounds another: the duration is read before the layers, and a layer's start and length before
 * its ramps.
 */
#include "tools/sfxgen/SoundDescriptionParser.h"

#include "tools/sfxgen/DescriptionError.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <string_view>

namespace jorvel {

namespace {

using nlohmann::json;

// A JSON value together with where it sits, so every complaint can say where.
class Node {
public:
    Node(const json& value, std::string path, std::string sound)
        : value_(value), path_(std::move(path)), sound_(std::move(sound)) {}

    [[noreturn]] void Fail(const std::string& problem) const { throw DescriptionError(sound_, path_, problem); }

    const json& Value() const { return value_; }

    // A key holding null counts as present, so an optional field set to null reaches the type
    // check and fails there instead of taking its default.
    bool Has(const std::string& key) const { return value_.contains(key); }

    // Extends the pointer by one key: "duration" under /sounds/hit becomes /sounds/hit/duration. A
    // missing key is reported at the parent, since it has no place of its own.
    Node Child(const std::string& key) const {
        if (!value_.contains(key)) {
            Fail("missing field \"" + key + "\"");
        }
        return {value_.at(key), path_ + "/" + key, sound_};
    }

    Node Element(std::size_t index) const { return {value_.at(index), path_ + "/" + std::to_string(index), sound_}; }

    // Optional fields fall back to defaults silently, so without this check a misspelt "relase"
    // would be ignored and the default release used.
    void ExpectObject(std::initializer_list<std::string_view> fields) const {
        if (!value_.is_object()) {
            Fail("expected an object");
        }
        for (const auto& [key, unused] : value_.items()) {
            if (std::find(fields.begin(), fields.end(), key) == fields.end()) {
                Node{unused, path_ + "/" + key, sound_}.Fail("unknown field \"" + key + "\"");
            }
        }
    }

    std::size_t ArraySize() const {
        if (!value_.is_array()) {
            Fail("expected an array");
        }
        return value_.size();
    }

    float Number(float min, float max) const {
        if (!value_.is_number()) {
            Fail("expected a number");
        }
        double number = value_.get<double>();
        // The negated form also rejects NaN, which fails every ordered comparison.
        if (!(number >= min && number <= max)) {
            std::ostringstream range;
            range << "value " << number << " is outside [" << min << ", " << max << "]";
            Fail(range.str());
        }
        return static_cast<float>(number);
    }

    // The fallback is returned without a range check; only a value taken from the JSON is tested.
    float NumberOr(const std::string& key, float fallback, float min, float max) const {
        return Has(key) ? Child(key).Number(min, max) : fallback;
    }

    // A number written with a fraction, such as 8.0, is a float to the JSON library and is refused
    // here.
    long long Integer(long long min, long long max) const {
        if (!value_.is_number_integer()) {
            Fail("expected an integer");
        }
        long long number = value_.get<long long>();
        if (number < min || number > max) {
            Fail("value " + std::to_string(number) + " is outside [" + std::to_string(min) + ", " +
                 std::to_string(max) + "]");
        }
        return number;
    }

    bool Boolean() const {
        if (!value_.is_boolean()) {
            Fail("expected true or false");
        }
        return value_.get<bool>();
    }

    // Matches the text exactly, including case. A value that is not a string and an unknown word
    // end in the same failure, which lists the accepted names in the order given.
    template <typename Enum>
    Enum Choice(std::initializer_list<std::pair<std::string_view, Enum>> choices) const {
        if (value_.is_string()) {
            auto text = value_.get<std::string>();
            for (const auto& [name, choice] : choices) {
                if (name == text) {
                    return choice;
                }
            }
        }
        std::string expected;
        for (const auto& [name, unused] : choices) {
            expected += (expected.empty() ? "" : ", ") + std::string(name);
        }
        Fail("unknown value " + value_.dump() + " (expected one of " + expected + ")");
    }

private:
    // Borrowed from the parsed document, which must outlive this Node; Parse keeps that document
    // in a local for the whole descent.
    const json& value_;
    std::string path_;
    std::string sound_;
};

constexpr float kMaxDuration = 10.0f;
constexpr float kMaxFrequency = 20000.0f;

// A number is a constant; an object glides from "from" to "to" over "time" (default: the whole layer).
Ramp ParseRamp(const Node& node, float min, float max, float layerLength) {
    if (node.Value().is_number()) {
        // A plain number becomes a linear ramp, so a constant 0 passes without meeting the
        // exponential check below.
        return Ramp::Constant(node.Number(min, max));
    }
    node.ExpectObject({"from", "to", "time", "curve"});
    Ramp ramp;
    ramp.from = node.Child("from").Number(min, max);
    ramp.to = node.Child("to").Number(min, max);
    ramp.time = node.NumberOr("time", layerLength, 0.001f, kMaxDuration);
    if (node.Has("curve")) {
        ramp.curve = node.Child("curve").Choice<Ramp::Curve>(
            {{"linear", Ramp::Curve::Linear}, {"exponential", Ramp::Curve::Exponential}});
    }
    // Tested once the curve is known, because a ramp that names none is exponential too. Ramp::At
    // raises to / from to a power: a zero start would divide by zero, and a zero end would drop to
    // 0 at once instead of gliding.
    if (ramp.curve == Ramp::Curve::Exponential && (ramp.from <= 0.0f || ramp.to <= 0.0f)) {
        node.Fail("an exponential ramp needs both ends above 0 (use \"curve\": \"linear\")");
    }
    return ramp;
}

Envelope ParseEnvelope(const Node& node) {
    node.ExpectObject({"attack", "decay", "sustain", "release"});
    Envelope envelope;
    envelope.attack = node.NumberOr("attack", envelope.attack, 0.0f, kMaxDuration);
    // Decay has to be read before sustain, whose default depends on it: 0 after a decay of 0.2,
    // but 1 when decay is 0.
    envelope.decay = node.NumberOr("decay", envelope.decay, 0.0f, kMaxDuration);
    // A decay without a sustain level is a percussive hit that dies away.
    envelope.sustain = node.NumberOr("sustain", envelope.decay > 0.0f ? 0.0f : 1.0f, 0.0f, 1.0f);
    envelope.release = node.NumberOr("release", envelope.release, 0.0f, kMaxDuration);
    return envelope;
}

FilterDescription ParseFilter(const Node& node, float layerLength) {
    node.ExpectObject({"type", "cutoff", "q"});
    FilterDescription filter;
    filter.kind = node.Child("type").Choice<FilterDescription::Kind>({{"lowpass", FilterDescription::Kind::LowPass},
                                                                      {"highpass", FilterDescription::Kind::HighPass},
                                                                      {"bandpass", FilterDescription::Kind::BandPass}});
    filter.cutoff = ParseRamp(node.Child("cutoff"), 10.0f, kMaxFrequency, layerLength);
    filter.q = node.NumberOr("q", filter.q, 0.1f, 30.0f);
    return filter;
}

LayerDescription ParseLayer(const Node& node, float duration, bool loop) {
    node.ExpectObject({"wave", "frequency", "gain", "start", "length", "seed", "envelope", "filters", "fm", "crush",
                       "stutter"});
    if (loop) {
        // Anything that changes level over time would be heard as a bump at the loop point.
        for (const char* field : {"start", "length", "envelope"}) {
            if (node.Has(field)) {
                node.Child(field).Fail("a layer of a looping sound plays throughout and has no " + std::string(field));
            }
        }
    }
    LayerDescription layer;
    layer.waveform = node.Child("wave").Choice<Waveform>({{"sine", Waveform::Sine},
                                                          {"triangle", Waveform::Triangle},
                                                          {"square", Waveform::Square},
                                                          {"saw", Waveform::Saw},
                                                          {"noise", Waveform::Noise}});
    layer.start = node.NumberOr("start", 0.0f, 0.0f, duration);
    // The range check lets start equal the duration, which would leave nothing to play, so that
    // case is refused here. An absent start is 0 and the duration is positive, so Child does find
    // the field.
    if (layer.start >= duration) {
        node.Child("start").Fail("the layer starts after the sound has ended");
    }
    layer.length = node.NumberOr("length", duration - layer.start, 0.001f, duration - layer.start);
    layer.gain = node.NumberOr("gain", layer.gain, 0.0f, 4.0f);

    // For noise the oscillator returns before it uses frequency or phase, so these fields would
    // have no effect; they are refused rather than ignored.
    if (layer.waveform == Waveform::Noise) {
        if (node.Has("frequency")) {
            node.Child("frequency").Fail("noise has no frequency; shape it with filters");
        }
        if (node.Has("fm")) {
            node.Child("fm").Fail("noise cannot be frequency-modulated");
        }
    } else {
        layer.frequency = ParseRamp(node.Child("frequency"), 1.0f, kMaxFrequency, layer.length);
    }
    if (node.Has("seed")) {
        layer.seed = static_cast<std::uint32_t>(node.Child("seed").Integer(0, std::numeric_limits<std::uint32_t>::max()));
    }
    if (node.Has("envelope")) {
        layer.envelope = ParseEnvelope(node.Child("envelope"));
    }
    if (node.Has("filters")) {
        Node filters = node.Child("filters");
        // ArraySize in the loop condition throws for a non-array before Element is reached, and an
        // empty array leaves the layer unfiltered. The order is kept, as the renderer runs the
        // filters one after another.
        for (std::size_t i = 0; i < filters.ArraySize(); ++i) {
            layer.filters.push_back(ParseFilter(filters.Element(i), layer.length));
        }
    }
    if (node.Has("fm")) {
        Node fm = node.Child("fm");
        fm.ExpectObject({"ratio", "index"});
        layer.modulation = ModulationDescription{fm.Child("ratio").Number(0.01f, 32.0f),
                                                 ParseRamp(fm.Child("index"), 0.0f, 50.0f, layer.length)};
    }
    if (node.Has("crush")) {
        Node crush = node.Child("crush");
        crush.ExpectObject({"bits", "hold"});
        CrushDescription description;
        // Either field may be left out: {"bits": 4} gives a hold of 1. The lower limit on hold
        // matters because the renderer takes a remainder by it.
        description.bits = crush.Has("bits") ? static_cast<int>(crush.Child("bits").Integer(1, 16)) : 16;
        description.hold = crush.Has("hold") ? static_cast<int>(crush.Child("hold").Integer(1, 256)) : 1;
        layer.crush = description;
    }
    if (node.Has("stutter")) {
        Node stutter = node.Child("stutter");
        stutter.ExpectObject({"rate", "duty"});
        layer.stutter = StutterDescription{stutter.Child("rate").Number(0.1f, 200.0f),
                                           stutter.NumberOr("duty", 0.5f, 0.05f, 1.0f)};
    }
    return layer;
}

EchoDescription ParseEcho(const Node& node) {
    node.ExpectObject({"time", "feedback", "mix", "tone"});
    EchoDescription echo;
    echo.time = node.Child("time").Number(0.005f, 2.0f);
    // Kept below 1 so that the repeats die away; at 1 the lowest frequencies would circulate in
    // the delay line without fading.
    echo.feedback = node.NumberOr("feedback", echo.feedback, 0.0f, 0.95f);
    echo.mix = node.NumberOr("mix", echo.mix, 0.0f, 1.0f);
    echo.tone = node.NumberOr("tone", echo.tone, 100.0f, kMaxFrequency);
    return echo;
}

SoundDescription ParseSound(const Node& node, const std::string& name) {
    node.ExpectObject({"duration", "peak", "loop", "layers", "echo"});
    SoundDescription sound;
    sound.name = name;
    sound.duration = node.Child("duration").Number(0.01f, kMaxDuration);
    sound.peak = node.NumberOr("peak", sound.peak, 0.01f, 1.0f);
    // Read before the layers, because ParseLayer refuses start, length and envelope when this is
    // set.
    sound.loop = node.Has("loop") && node.Child("loop").Boolean();
    if (sound.loop && node.Has("echo")) {
        node.Child("echo").Fail("a looping sound cannot carry an echo tail across its loop point");
    }
    Node layers = node.Child("layers");
    if (layers.ArraySize() == 0) {
        layers.Fail("a sound needs at least one layer");
    }
    for (std::size_t i = 0; i < layers.ArraySize(); ++i) {
        sound.layers.push_back(ParseLayer(layers.Element(i), sound.duration, sound.loop));
    }
    if (node.Has("echo")) {
        sound.echo = ParseEcho(node.Child("echo"));
    }
    return sound;
}

// Without dots and slashes a name cannot lead out of the output folder, and without capitals two
// names cannot differ by case alone. The empty test is needed because all_of is true for an empty
// range.
bool IsFileName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

}  // namespace

std::vector<SoundDescription> SoundDescriptionParser::Parse(const std::string& text) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& error) {
        // No node exists yet at this point, so sound and path are empty and the message is located
        // at "/".
        throw DescriptionError("", "", std::string("malformed JSON: ") + error.what());
    }
    Node root(document, "", "");
    root.ExpectObject({"sounds"});
    Node sounds = root.Child("sounds");
    if (!sounds.Value().is_object()) {
        sounds.Fail("expected an object of sounds by name");
    }
    std::vector<SoundDescription> result;
    // nlohmann::json keeps object keys sorted, so sounds come out in name order, not file order;
    // of a repeated name only the last survives parsing.
    for (const auto& [name, value] : document.at("sounds").items()) {
        Node sound(value, "/sounds/" + name, name);
        if (!IsFileName(name)) {
            sound.Fail("a sound name becomes a file name: use only a-z, 0-9 and _");
        }
        result.push_back(ParseSound(sound, name));
    }
    if (result.empty()) {
        sounds.Fail("no sounds are described");
    }
    return result;
}

std::vector<SoundDescription> SoundDescriptionParser::ParseFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw DescriptionError("", "", "cannot read " + path);
    }
    std::ostringstream text;
    // An empty file adds nothing to the stream, so Parse receives an empty string and reports
    // malformed JSON.
    text << file.rdbuf();
    return Parse(text.str());
}

}  // namespace jorvel
