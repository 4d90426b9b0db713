/*
 * Writes faulty scenes and prefabs to a temporary folder, loads them and checks the errors
 * reported as well as what was loaded despite them. A fault inside readable JSON costs only the
 * piece it sits in: Load returns true and the rest is there. Text that does not parse as a scene,
 * or a scene name that is refused, makes Load return false. Messages start with the file, followed
 * by the JSON path or the parse position. They gather in errors_, so a test clears the list before
 * it counts the errors of its next load.
 */
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Material.h"
#include "tests/engine/serialize/ContentTestFixture.h"

namespace jorvel::test {
namespace {

namespace fs = std::filesystem;

// Each faulty scene is written to a folder of its own, searched before the fixtures.
class BadContentTest : public ContentTest {
protected:
    // The process id keeps test programs that run at the same time out of each other's folder. The
    // scenes folder must exist before Write is called, since opening a file does not create its
    // directory.
    BadContentTest() : folder_(fs::temp_directory_path() / ("jorvel-bad-content-" + std::to_string(::getpid()))) {
        fs::create_directories(folder_ / "scenes");
        Assets::AddContentFolder(folder_.string());
    }
    // The tests of one process use the same folder name, so removing it keeps the scenes of one
    // test from reaching the next.
    ~BadContentTest() override { fs::remove_all(folder_); }

    // Returns the full path because the expected messages begin with it. The stream is a temporary
    // that closes at the end of its statement, so the file is complete before it is loaded. The
    // name goes to Load without folder or ending.
    std::string Write(const std::string& name, const std::string& text) {
        fs::path file = folder_ / "scenes" / (name + ".json");
        std::ofstream(file) << text;
        return file.string();
    }

    fs::path folder_;
};

// One fault and the message it must cause. The name also becomes the scene's file name, so it must
// be unique and usable as one.
struct Case {
    const char* name;
    const char* objects;   // placed after the Survivor object
    // Looked for anywhere in the message, so the beginning of a long text is enough.
    const char* expected;  // the JSON path and message
    const char* prefabFile = nullptr;  // the fault is in this fixture prefab rather than in the scene
};

// Puts the errors on lines of their own, to show in a failed check which ones were reported.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Survivor comes first and must load whatever follows it.
const char* kSurvivor = R"({"name": "Survivor", "components": [{"type": "Probe", "_speed": 4, "_target": "@Plain"}]},
                           {"name": "Plain"})";

// Survivor and Plain take indices 0 and 1, so the faulty object is found under /objects/2. JSON
// has no literal for NaN or infinity, which is why these appear as strings. 1e39 is a valid JSON
// number but exceeds the largest float, about 3.4e38, and 18446744073709551615 is the largest
// unsigned 64-bit value, too large for a signed one.
const Case kCases[] = {
    {"UnknownComponent", R"({"name": "B", "components": [{"type": "NoSuch"}]})",
     "/objects/2/components/0/type: unknown component type 'NoSuch'"},
    {"UnknownField", R"({"name": "B", "components": [{"type": "Probe", "_sped": 1}]})",
     "/objects/2/components/0/_sped: unknown field"},
    {"WrongType", R"({"name": "B", "components": [{"type": "Probe", "_speed": "fast"}]})",
     "/objects/2/components/0/_speed: expected a finite number"},
    {"WrongTypeInRecord", R"({"name": "B", "components": [{"type": "Probe", "_tuning": {"_a": true}}]})",
     "/objects/2/components/0/_tuning/_a: expected a finite number"},
    {"UnknownFieldInListRecord", R"({"name": "B", "components": [{"type": "Probe", "_tunings": [{}, {"_c": 1}]}]})",
     "/objects/2/components/0/_tunings/1/_c: unknown field"},
    {"WrongListElement", R"({"name": "B", "components": [{"type": "Probe", "_targets": ["@Plain", 5]}]})",
     "/objects/2/components/0/_targets/1: expected a reference"},
    {"DanglingReference", R"({"name": "B", "components": [{"type": "Probe", "_target": "@Nobody"}]})",
     "/objects/2/components/0/_target: no object '@Nobody'"},
    {"DanglingChild", R"({"name": "B", "components": [{"type": "Probe", "_target": "@Plain/Nothing"}]})",
     "/objects/2/components/0/_target: no object '@Plain/Nothing'"},
    {"MissingComponentOnTarget", R"({"name": "B", "components": [{"type": "Probe", "_partner": "@Plain"}]})",
     "/objects/2/components/0/_partner: '@Plain' has no Probe"},
    {"UnknownPrefab", R"({"name": "B", "prefab": "Nope"})", "/objects/2/prefab: unknown prefab 'Nope'"},
    {"PrefabNameWithPath", R"({"name": "B", "prefab": "../scenes/Grid"})",
     "/objects/2/prefab: unknown prefab '../scenes/Grid'"},
    {"PrefabContainingItself", R"({"name": "B", "prefab": "Loop"})", "/prefab: prefab 'Loop' contains itself",
     "/prefabs/Loop.json"},
    {"MissingAsset", R"({"name": "B", "components": [{"type": "Probe", "_prefab": "prefabs/Nope"}]})",
     "/objects/2/components/0/_prefab: no asset 'prefabs/Nope'"},
    {"UnknownObjectKey", R"({"name": "B", "colour": [1, 0, 0]})", "/objects/2/colour: unknown key"},
    {"UnknownLayerName", R"({"name": "B", "layer": "Lava"})", "/objects/2/layer: expected a layer number"},
    {"BadPosition", R"({"name": "B", "position": [1, 2]})", "/objects/2/position: expected [x, y, z]"},
    // Numbers that are not finite, or far outside any level, never reach the game.
    {"NaNPosition", R"({"name": "B", "position": [0, "NaN", 0]})", "/objects/2/position: expected [x, y, z], each"},
    {"HugePosition", R"({"name": "B", "position": [1e30, 0, 0]})", "/objects/2/position: expected [x, y, z], each"},
    {"HugeScale", R"({"name": "B", "scale": [1, 1, -200000]})", "/objects/2/scale: expected [x, y, z], each"},
    {"InfiniteRotation", R"({"name": "B", "rotation": [0, "Infinity", 0]})", "/objects/2/rotation: expected Euler"},
    {"InfiniteSpeed", R"({"name": "B", "components": [{"type": "Probe", "_speed": "Infinity"}]})",
     "/objects/2/components/0/_speed: expected a finite number"},
    {"OverflowingSpeed", R"({"name": "B", "components": [{"type": "Probe", "_speed": 1e39}]})",
     "/objects/2/components/0/_speed: expected a finite number"},
    {"HugeVectorField", R"({"name": "B", "components": [{"type": "Probe", "_offset": [0, 0, 1e6]}]})",
     "/objects/2/components/0/_offset: expected [x, y, z], each"},
    {"NaNCurveKey", R"({"name": "B", "components": [{"type": "Probe", "_curve": [[0, 0], ["NaN", 1]]}]})",
     "/objects/2/components/0/_curve: expected a curve"},
    {"UnsignedCount", R"({"name": "B", "components": [{"type": "Probe", "_count": 18446744073709551615}]})",
     "/objects/2/components/0/_count: expected an integer"},
    {"UnsignedLayer", R"({"name": "B", "layer": 18446744073709551615})", "/objects/2/layer: expected a layer number"},
    {"OverrideOfAbsentComponent", R"({"name": "B", "prefab": "Cube", "overrides": {"Probe": {"_speed": 1}}})",
     "/objects/2/overrides/Probe: no component 'Probe' to override"},
    {"ComponentWithoutType", R"({"name": "B", "components": [{"_speed": 1}]})",
     "/objects/2/components/0: expected {\"type\""},
};

TEST_F(BadContentTest, EachFaultIsReportedOnceWithFileAndPathAndTheRestLoads) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        errors_.clear();
        // The fragment is pasted into the array as raw JSON, so a case must supply a complete
        // object without a trailing comma.
        std::string file = Write(c.name, std::string("{\"objects\": [") + kSurvivor + ",\n" + c.objects + "]}");
        ASSERT_TRUE(Load(c.name));
        ASSERT_EQ(errors_.size(), 1u) << Joined(errors_);
        // A fault inside a prefab is reported against the prefab's file, not the scene that uses
        // it.
        if (c.prefabFile) file = std::string(JORVEL_FIXTURES_DIR) + c.prefabFile;
        // Searching backwards from position 0 can only match at the start, so this tests for a
        // prefix.
        EXPECT_EQ(errors_[0].rfind(file + ": ", 0), 0u) << errors_[0];
        EXPECT_NE(errors_[0].find(c.expected), std::string::npos) << errors_[0];
        EXPECT_EQ(Get<Probe>("Survivor")._speed, 4.0f);
        // The reference points to an object defined later in the scene, so it can only be resolved
        // once both exist.
        EXPECT_EQ(Get<Probe>("Survivor")._target.get(), GameObject::Find("Plain"));
        EXPECT_NE(GameObject::Find("B"), nullptr) << "the faulty object itself is still made";
        // Loading the same content again says nothing new.
        ASSERT_TRUE(Load(c.name));
        // The list was not cleared before the second load, so a count of one proves that the same
        // fault is not reported again.
        EXPECT_EQ(errors_.size(), 1u);
    }
}

// Three kinds of fault share one grid: bad legend entries, a character without an entry and a
// layer key that is no number. The cell using N is not reported again, as its legend entry already
// was.
TEST_F(BadContentTest, GridFaultsLeaveOutOnlyTheirCells) {
    std::string file = Write("BadGrid", R"({"grid": {
        "legend": {"#": "Cube", "N": "Nope", "..": "Cube"},
        "layers": {"0": ["#X#", "N#"], "high": ["#"]}}})");
    ASSERT_TRUE(Load("BadGrid"));
    std::vector<std::string> expected = {
        file + ": /grid/legend/N: unknown prefab 'Nope'",
        file + ": /grid/legend/..: a legend key is one character other than '.' and ' '",
        file + ": /grid/layers/0/0: 'X' (column 1) is not in the legend",
        file + ": /grid/layers/high: a layer key is a height such as \"0\" or \"-2\"",
    };
    // Both lists are sorted, so the test does not depend on the order in which the faults are
    // found.
    std::sort(expected.begin(), expected.end());
    std::sort(errors_.begin(), errors_.end());
    EXPECT_EQ(errors_, expected);
    int cubes = 0;
    for (const auto& object : engine().scenes().active().objects()) cubes += object->name() == "Cube";
    // Two from "#X#" around the unknown character and one from "N#"; the layer "high" is left out
    // as a whole.
    EXPECT_EQ(cubes, 3);
}

// With the origin at z = 99999, the last row lies on the origin and earlier rows lie further along
// z: the three rows of layer 0 fall on 100001, 100000 and 99999. Only the first is beyond the
// extent, and 100000 itself still counts as inside.
TEST_F(BadContentTest, GridLayersAndRowsStayInsideTheWorld) {
    std::string file = Write("FarGrid", R"({"grid": {
        "origin": [0, 0, 99999],
        "legend": {"#": "Cube"},
        "layers": {"NaN": ["#"], "inf": ["#"], "1e30": ["#"], "-99999": ["#"], "0": ["#", "#", "#"]}}})");
    ASSERT_TRUE(Load("FarGrid"));
    // "NaN" and "inf" are refused as keys, although number parsers often accept them, while 1e30
    // is a proper height that is merely too far away.
    const std::string layerKey = ": a layer key is a height such as \"0\" or \"-2\"";
    std::vector<std::string> expected = {
        file + ": /grid/layers/NaN" + layerKey,
        file + ": /grid/layers/inf" + layerKey,
        file + ": /grid/layers/1e30: the layer lies beyond the world's extent",
        file + ": /grid/layers/0/0: the row reaches beyond the world's extent",
    };
    std::sort(expected.begin(), expected.end());
    std::sort(errors_.begin(), errors_.end());
    EXPECT_EQ(errors_, expected);
    std::vector<Vector3> cubes;
    for (const auto& object : engine().scenes().active().objects())
        if (object->name() == "Cube") cubes.push_back(object->transform().position());
    // This list is not sorted, so the order of creation counts as well: the layer at -99999 first,
    // then the two remaining rows of layer 0.
    EXPECT_EQ(cubes, (std::vector<Vector3>{{0, -99999, 99999}, {0, 0, 100000}, {0, 0, 99999}}));
}

TEST_F(BadContentTest, AssetPathsTheFileSystemRefusesAreMissingAssets) {
    // Longer than any file name the file system takes.
    const std::string tooLong = "materials/" + std::string(400, 'm');
    EXPECT_NE(Assets::Load<Material>(tooLong), nullptr) << "a material that is not found is a plain one";
    // The result is used without a null check: a missing audio clip comes back as an empty one,
    // whereas a missing prefab or animation clip below is null.
    EXPECT_EQ(Assets::Load<AudioClip>("audio/" + std::string(400, 'a'))->samples(), 0);
    EXPECT_EQ(Assets::Load<Prefab>("prefabs/" + std::string(400, 'p')), nullptr);
    EXPECT_EQ(Assets::Load<AnimationClip>("animations/" + std::string(400, 'c')), nullptr);
    ASSERT_FALSE(errors_.empty());
    EXPECT_NE(errors_[0].find("Material not found"), std::string::npos) << errors_[0];
    Write("LongPrefab", "{\"objects\": [{\"name\": \"B\", \"prefab\": \"" + std::string(400, 'p') + "\"}]}");
    // The same overlong name inside a scene must not stop the scene from loading.
    EXPECT_TRUE(Load("LongPrefab"));
}

TEST_F(BadContentTest, MalformedJsonNamesThePositionAndLoadsNothing) {
    // Loaded first so that there is a scene which the failed load could wrongly replace.
    ASSERT_TRUE(Load("Grid"));
    std::string file = Write("Broken", "{\"objects\": [\n  {\"name\": \"A\",, }\n]}");
    EXPECT_FALSE(Load("Broken"));
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0].rfind(file + ": parse error at line 2, column", 0), 0u) << errors_[0];
    EXPECT_EQ(engine().scenes().active().name(), "Grid") << "the previous scene stays";
}

TEST_F(BadContentTest, AMalformedPrefabIsReportedInItsFileAndWhereItIsUsed) {
    fs::create_directories(folder_ / "prefabs");
    std::ofstream(folder_ / "prefabs" / "Bent.json") << "{\"components\": [}";
    std::string scene = Write("UsesBent", R"({"objects": [{"name": "A", "prefab": "Bent"}, {"name": "B", "prefab": "Bent"}]})");
    ASSERT_TRUE(Load("UsesBent"));
    // One parse error for the prefab's file, although two objects use it, and then one error for
    // each use, in this order.
    ASSERT_EQ(errors_.size(), 3u) << Joined(errors_);
    EXPECT_EQ(errors_[0].rfind((folder_ / "prefabs" / "Bent.json").string() + ": parse error at line 1, column", 0), 0u)
        << errors_[0];
    EXPECT_EQ(errors_[1], scene + ": /objects/0/prefab: prefab 'Bent' did not load");
    EXPECT_EQ(errors_[2], scene + ": /objects/1/prefab: prefab 'Bent' did not load");
    // An object whose prefab did not load is still made, as with the other faults.
    EXPECT_NE(GameObject::Find("B"), nullptr);
}

TEST_F(BadContentTest, RunawayNestingIsCutOffInsteadOfExhaustingTheStack) {
    // The text leaves the object open. Each round of the first loop opens a children list with
    // another open object, each round of the second closes one such pair, and the last brace below
    // closes Top. The result is valid JSON, 5000 levels deep, so it is the depth limit that has to
    // stop it and not the parser's syntax check.
    std::string deep = R"({"name": "Top")";
    for (int i = 0; i < 5000; ++i) deep += R"(, "children": [{"name": "N")";
    for (int i = 0; i < 5000; ++i) deep += "}]";
    Write("Deep", "{\"objects\": [" + deep + "}, {\"name\": \"After\"}]}");
    ASSERT_TRUE(Load("Deep"));
    // Thousands of levels lie past the limit, yet the cut is reported only once.
    ASSERT_EQ(errors_.size(), 1u) << Joined(errors_);
    EXPECT_NE(errors_[0].find("nest deeper than 256"), std::string::npos);
    // Only the branch that is too deep is cut; the next object in the scene is still made.
    EXPECT_NE(GameObject::Find("After"), nullptr);
}

TEST_F(BadContentTest, SceneNamesWithPathsAndMissingScenesAreRefused) {
    // Grid exists as a scene, so the first two names are refused for the path in them and not
    // because nothing is there. The backslash separates folders on Windows.
    for (const char* name : {"../scenes/Grid", "scenes/Grid", "..", "a\\b"}) {
        errors_.clear();
        EXPECT_FALSE(Load(name)) << name;
        EXPECT_EQ(errors_.size(), 1u) << name;
    }
    errors_.clear();
    EXPECT_FALSE(Load("Absent"));
    ASSERT_EQ(errors_.size(), 1u);
    // A plain name that has no file is reported with the path that was looked for.
    EXPECT_NE(errors_[0].find("scenes/Absent.json: no scene 'Absent'"), std::string::npos) << errors_[0];
}

TEST_F(BadContentTest, NonObjectSceneAndDefinitionsAreReported) {
    std::string file = Write("NotAnObject", "[1, 2]");
    // The text parses but is no scene, so it is reported and Load still returns true, unlike with
    // malformed JSON.
    EXPECT_TRUE(Load("NotAnObject"));
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0].rfind(file + ": a scene is an object", 0), 0u) << errors_[0];

    errors_.clear();
    Write("OddDefinitions", R"({"objects": [3, {"name": "Fine"}], "extra": 1})");
    EXPECT_TRUE(Load("OddDefinitions"));
    // One error for the number among the objects and one for the unknown key; the valid object
    // between them is made.
    EXPECT_EQ(errors_.size(), 2u);
    EXPECT_NE(GameObject::Find("Fine"), nullptr);
}

}  // namespace
}  // namespace jorvel::test
