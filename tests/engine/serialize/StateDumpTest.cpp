/*
 * Checks the one-line JSON snapshot of the running scene. Each test loads the Composite scene,
 * asks StateDump for a line and parses it again, so keys and values are compared rather than raw
 * text. The undo count comes from a callback that is installed separately and stays in place
 * between dumps.
 */
#include "engine/serialize/StateDump.h"

#include <nlohmann/json.hpp>

#include "tests/engine/serialize/ContentTestFixture.h"

namespace jorvel::test {
namespace {

class StateDumpTest : public ContentTest {
protected:
    // The callback is static state; clearing it keeps one test's count from showing up in the
    // next.
    ~StateDumpTest() override { StateDump::SetUndoCount({}); }
    static Json Dump(const std::vector<std::string>& names) { return Json::parse(StateDump::Line(names)); }
};

TEST_F(StateDumpTest, ALineHoldsTimeSceneUndoAndTheNamedObjects) {
    ASSERT_TRUE(Load("Composite"));
    engine().Advance(0.5);
    Json line = Dump({"CrateA", "Holder/Inner"});
    EXPECT_EQ(line["t"], 0.5);
    // Half a second of engine time makes 30 frames, which is 60 frames per second.
    EXPECT_EQ(line["frame"], 30);
    EXPECT_EQ(line["scene"], "Composite");
    EXPECT_EQ(line["undo"], 0);
    ASSERT_EQ(line["objects"].size(), 2u);

    const Json& crate = line["objects"][0];
    EXPECT_EQ(crate["name"], "CrateA");
    EXPECT_EQ(crate["path"], "CrateA");
    EXPECT_EQ(crate["active"], true);
    EXPECT_EQ(crate["layer"], 3);
    // Comparing dumped text also pins the number format: whole floats keep their ".0".
    EXPECT_EQ(crate["position"].dump(), "[1.0,2.0,3.0]");
    EXPECT_EQ(crate["rotation"].dump(), "[0.0,90.0,0.0]");
    EXPECT_EQ(crate["components"]["Probe"]["_speed"], 5.0);
    EXPECT_EQ(crate["components"]["Probe"]["_target"], "@CrateA/Lid");
    EXPECT_FALSE(crate["components"].contains("Transform"));

    const Json& inner = line["objects"][1];
    EXPECT_EQ(inner["path"], "Holder/Inner");
    EXPECT_EQ(inner["position"].dump(), "[0.0,2.0,0.0]");
    EXPECT_EQ(inner["components"]["Marker"]["_note"], "");

    StateDump::SetUndoCount([] { return 4; });
    EXPECT_EQ(Dump({"Nobody"})["undo"], 4);
    // A name that matches nothing is left out without an error or a null entry.
    EXPECT_TRUE(Dump({"Nobody"})["objects"].empty());
}

TEST_F(StateDumpTest, WithoutNamesEveryObjectIsListedInHierarchyOrder) {
    ASSERT_TRUE(Load("Composite"));
    Json line = Dump({});
    std::vector<std::string> paths;
    for (const Json& object : line["objects"]) paths.push_back(object["path"]);
    // Each parent comes straight before its children. The roots are not in alphabetical order:
    // CrateA precedes Crate.
    std::vector<std::string> expected = {"First",  "CrateA",       "CrateA/Lid", "Crate",   "Crate/Lid",
                                         "Holder", "Holder/Inner", "Second",     "Wrapper", "Wrapper/Lid"};
    EXPECT_EQ(paths, expected);
    EXPECT_EQ(Dump({"Second"})["objects"][0]["components"]["Probe"]["enabled"], false);
}

}  // namespace
}  // namespace jorvel::test
