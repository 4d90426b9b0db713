/*
 * Checks the parser from both sides: the values it fills in for fields a description leaves out,
 * and the error it throws for a faulty one. Most inputs are a sound body wrapped by OneSound, so
 * they share the name beep and paths beginning /sounds/beep. The fault table pairs each input with
 * the sound, the JSON path and the piece of message that the caught DescriptionError must carry.
 */
#include "tools/sfxgen/DescriptionError.h"
#include "tools/sfxgen/SoundDescriptionParser.h"

#include <gtest/gtest.h>

#include <string>

namespace jorvel {
namespace {

// Closes the two braces that the prefix opens, so body must be a complete JSON object itself.
std::string OneSound(const std::string& body) { return R"({"sounds": {"beep": )" + body + "}}"; }

TEST(SoundDescriptionParser, FillsDefaultsTheWayTheDescriptionReads) {
    auto sounds = SoundDescriptionParser::Parse(OneSound(R"({"duration": 0.5, "layers": [
        {"wave": "sine", "frequency": {"from": 400, "to": 200}, "start": 0.1, "envelope": {"decay": 0.2}},
        {"wave": "noise"}]})"));
    ASSERT_EQ(sounds.size(), 1u);
    const SoundDescription& sound = sounds[0];
    EXPECT_EQ(sound.name, "beep");
    EXPECT_FLOAT_EQ(sound.peak, 0.8f);
    ASSERT_EQ(sound.layers.size(), 2u);
    const LayerDescription& sine = sound.layers[0];
    // The layer gives no length, so it runs from its start to the end of the sound: 0.5 - 0.1 =
    // 0.4 s.
    EXPECT_FLOAT_EQ(sine.length, 0.4f);
    // A glide without a time spans its layer.
    EXPECT_FLOAT_EQ(sine.frequency.time, 0.4f);
    // The input names no curve, so this pins the default.
    EXPECT_EQ(sine.frequency.curve, Ramp::Curve::Exponential);
    // A decay without a sustain level dies away.
    EXPECT_FLOAT_EQ(sine.envelope.sustain, 0.0f);
    EXPECT_FLOAT_EQ(sound.layers[1].envelope.sustain, 1.0f);
}

// An empty sound means the fault belongs to no single sound. The problem is a fragment that may
// stand anywhere in the message.
struct BadDescription {
    const char* label;
    std::string json;
    std::string sound;
    std::string path;
    std::string problem;
};

// A missing field is reported at the object that lacks it, as there is no value to point at; a
// misspelt one is reported at its own path. A start equal to the duration, 0.2 in 0.2 s, already
// counts as after the end.
TEST(SoundDescriptionParser, ReportsFaultsWithSoundAndPath) {
    const BadDescription cases[] = {
        {"unknown waveform", OneSound(R"({"duration": 1, "layers": [{"wave": "sinus", "frequency": 1}]})"), "beep",
         "/sounds/beep/layers/0/wave", "unknown value \"sinus\""},
        {"missing duration", OneSound(R"({"layers": [{"wave": "noise"}]})"), "beep", "/sounds/beep",
         "missing field \"duration\""},
        {"missing frequency", OneSound(R"({"duration": 1, "layers": [{"wave": "saw"}]})"), "beep",
         "/sounds/beep/layers/0", "missing field \"frequency\""},
        {"misspelt field",
         OneSound(R"({"duration": 1, "layers": [{"wave": "noise"}, {"wave": "noise", "envelope": {"atack": 1}}]})"),
         "beep", "/sounds/beep/layers/1/envelope/atack", "unknown field \"atack\""},
        {"wrong type", OneSound(R"({"duration": "long", "layers": [{"wave": "noise"}]})"), "beep",
         "/sounds/beep/duration", "expected a number"},
        {"peak that would clip", OneSound(R"({"duration": 1, "peak": 1.5, "layers": [{"wave": "noise"}]})"), "beep",
         "/sounds/beep/peak", "outside"},
        {"filter type", OneSound(R"({"duration": 1, "layers": [{"wave": "noise", "filters": [{"type": "comb", "cutoff": 9}]}]})"),
         "beep", "/sounds/beep/layers/0/filters/0/type", "unknown value"},
        {"exponential glide to zero",
         OneSound(R"({"duration": 1, "layers": [{"wave": "sine", "frequency": 300, "fm": {"ratio": 2, "index": {"from": 3, "to": 0}}}]})"),
         "beep", "/sounds/beep/layers/0/fm/index", "linear"},
        {"noise with a pitch", OneSound(R"({"duration": 1, "layers": [{"wave": "noise", "frequency": 300}]})"), "beep",
         "/sounds/beep/layers/0/frequency", "noise"},
        {"layer after the end", OneSound(R"({"duration": 0.2, "layers": [{"wave": "noise", "start": 0.2}]})"), "beep",
         "/sounds/beep/layers/0/start", "after"},
        {"envelope in a loop",
         OneSound(R"({"duration": 1, "loop": true, "layers": [{"wave": "noise", "envelope": {"attack": 0.1}}]})"), "beep",
         "/sounds/beep/layers/0/envelope", "loop"},
        {"no layers", OneSound(R"({"duration": 1, "layers": []})"), "beep", "/sounds/beep/layers", "at least one"},
        {"name unfit for a file", R"({"sounds": {"../hit": {"duration": 1, "layers": [{"wave": "noise"}]}}})", "../hit",
         "/sounds/../hit", "file name"},
        {"no sounds", R"({"sounds": {}})", "", "/sounds", "no sounds"},
        {"malformed JSON", R"({"sounds": {)", "", "", "malformed JSON"},
    };
    for (const BadDescription& bad : cases) {
        SCOPED_TRACE(bad.label);
        try {
            SoundDescriptionParser::Parse(bad.json);
            // Reached only when Parse returns normally. It records a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const DescriptionError& error) {
            EXPECT_EQ(error.Sound(), bad.sound);
            EXPECT_EQ(error.Path(), bad.path);
            std::string message = error.what();
            EXPECT_NE(message.find(bad.problem), std::string::npos) << message;
            // An empty name would turn the search into one for a bare pair of quotes, so it is
            // skipped.
            if (!bad.sound.empty()) {
                EXPECT_NE(message.find("\"" + bad.sound + "\""), std::string::npos) << message;
            }
        }
    }
}

}  // namespace
}  // namespace jorvel
