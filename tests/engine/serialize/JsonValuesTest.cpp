/*
 * Checks the conversions between JSON and engine values, one kind of value per test. Readers
 * return an optional that is empty when the input is malformed or out of range, so one comparison
 * covers both success and rejection. The writer for floats is tested for its exact text and for
 * reading back to the same value.
 */
#include "engine/serialize/JsonValues.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace jorvel {
namespace {

struct ColorCase {
    const char* json;
    std::optional<Color> expected;
};

TEST(JsonValuesTest, ReadsColoursAsListsOrHexAndRejectsTheRest) {
    // Three numbers leave alpha at 1. Eight hex digits put alpha last: "#00ff0000" is opaque-free
    // green, with green 1 and alpha 0.
    const ColorCase cases[] = {
        {"[0.5, 0.25, 1]", Color(0.5f, 0.25f, 1, 1)},
        {"[0, 0, 0, 0.5]", Color(0, 0, 0, 0.5f)},
        {"\"#FF0000\"", Color(1, 0, 0, 1)},
        {"\"#00ff0000\"", Color(0, 1, 0, 0)},
        {"\"#F00\"", std::nullopt},
        {"\"#GG0000\"", std::nullopt},
        {"[1, 2]", std::nullopt},
        {"[1, \"a\", 2]", std::nullopt},
        {"{}", std::nullopt},
    };
    for (const ColorCase& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(JsonValues::ToColor(Json::parse(c.json)), c.expected);
    }
}

TEST(JsonValuesTest, ReadsCurvesWithOrWithoutTangentsAndTheKeysWrapper) {
    // A key is time and value, optionally followed by the in and out tangents, which default to 0.
    // Three numbers are refused below, as one tangent cannot stand alone.
    auto curve = JsonValues::ToCurve(Json::parse("[[0, 1], [2, 3, 1, -1]]"));
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->keys()[0], (Keyframe{0, 1, 0, 0}));
    EXPECT_EQ(curve->keys()[1], (Keyframe{2, 3, 1, -1}));
    EXPECT_EQ(JsonValues::ToCurve(Json::parse(R"({"keys": [[0, 1], [2, 3, 1, -1]]})")), curve);
    for (const char* bad : {"[[0]]", "[[0, 1, 2]]", R"({"keys": 3})", R"({"keys": [], "extra": 1})", "5"})
        EXPECT_FALSE(JsonValues::ToCurve(Json::parse(bad))) << bad;
}

TEST(JsonValuesTest, WritesFloatsInTheirShortestExactForm) {
    // Widening 0.1f to double and printing that would give 0.10000000149011612, so the shortest
    // digits that identify the float are needed.
    EXPECT_EQ(JsonValues::FromFloat(0.1f).dump(), "0.1");
    EXPECT_EQ(JsonValues::FromFloat(-0.0f).dump(), "0.0");
    EXPECT_EQ(JsonValues::FromFloat(1e-7f).dump(), "1e-07");
    // JSON has no literal for infinity, so it is written as a string.
    EXPECT_EQ(JsonValues::FromFloat(-std::numeric_limits<float>::infinity()), "-Infinity");
    float tricky = 0.99999994f;
    EXPECT_EQ(*JsonValues::ToFloat(JsonValues::FromFloat(tricky)), tricky);
}

TEST(JsonValuesTest, ReadsOnlyFiniteFloatsAndVectorsInsideTheWorld) {
    // 1e39 and -3.5e38 parse as doubles but lie beyond the largest float, about 3.4e38.
    for (const char* bad : {"\"NaN\"", "\"Infinity\"", "1e39", "-3.5e38"}) EXPECT_FALSE(JsonValues::ToFloat(Json::parse(bad))) << bad;
    EXPECT_EQ(JsonValues::ToFloat(Json::parse("3e38")), 3e38f);
    EXPECT_EQ(JsonValues::ToVector3(Json::parse("[100000, -100000, 0]")), Vector3(100000, -100000, 0));
    EXPECT_FALSE(JsonValues::ToVector3(Json::parse("[100001, 0, 0]")));
    // Each component fits a float, but the squared length, 4e60, does not.
    EXPECT_FALSE(JsonValues::ToQuaternion(Json::parse("[1e30, 1e30, 1e30, 1e30]")));
    auto stepped = JsonValues::ToCurve(Json::parse(R"([[0, 0, 0, "Infinity"], [1, 1, "-Infinity", 0]])"));
    ASSERT_TRUE(stepped) << "a step keeps its infinite tangents";
    EXPECT_EQ(stepped->keys()[0].outTangent, std::numeric_limits<float>::infinity());
}

TEST(JsonValuesTest, ReadsIntegersOnlyWhenWholeAndInRange) {
    EXPECT_EQ(JsonValues::ToInt(Json::parse("3")), 3);
    EXPECT_EQ(JsonValues::ToInt(Json::parse("3.0")), 3);
    EXPECT_FALSE(JsonValues::ToInt(Json::parse("3.5")));
    // This is 2 to the power 32, which would become 0 if it were cut down to 32 bits.
    EXPECT_FALSE(JsonValues::ToInt(Json::parse("4294967296")));
    EXPECT_FALSE(JsonValues::ToInt(Json::parse("18446744073709551615"))) << "not -1";
    EXPECT_EQ(JsonValues::ToInt(Json::parse("2147483647")), 2147483647);
    EXPECT_FALSE(JsonValues::ToInt(Json::parse("\"3\"")));
}

}  // namespace
}  // namespace jorvel
