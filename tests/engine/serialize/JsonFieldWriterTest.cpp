/*
 * Checks that a component's fields survive the trip from JSON text into memory and back. The
 * fixture builds a small scene, JsonFieldReader fills a Probe through its Visit method, and
 * JsonFieldWriter walks the same Visit to produce JSON again. One authored document feeds both
 * tests, so a new kind of field needs an entry there as well as in Probe. References are resolved
 * by object path, which is why the scene must exist before anything is read.
 */
#include "engine/serialize/JsonFieldWriter.h"

#include <nlohmann/json.hpp>

#include "engine/serialize/JsonFieldReader.h"
#include "tests/engine/serialize/ContentTestFixture.h"

namespace jorvel::test {
namespace {

class JsonFieldWriterTest : public ContentTest {
protected:
    // The names and the parent link here are what the paths in kAuthored resolve against: "@Other"
    // starts from the scene's roots and "./Kid" from A.
    JsonFieldWriterTest() {
        GameObject& a = GameObject::Create("A");
        GameObject& kid = GameObject::Create("Kid");
        kid.transform().SetParent(&a.transform());
        kid.AddComponent<Marker>();
        GameObject::Create("Other").AddComponent<Probe>();
        probe_ = &a.AddComponent<Probe>();
    }

    // The source names A as the base object whichever probe is passed in, so a "./" path is looked
    // up under A even when the probe sits elsewhere.
    void Read(Probe& probe, const Json& fields) {
        FieldSource source{&fields, "test.json", "", Ref<GameObject>(Object("A")), nullptr};
        JsonFieldReader(source).Read([&](FieldVisitor& v) { probe.Visit(v); });
    }
    // With a null scope, references come out as "@" paths from the scene root; a scope object
    // makes those beneath it relative.
    static Json Write(Probe& probe, const GameObject* scope = nullptr) {
        Json out;
        JsonFieldWriter writer(out, scope);
        probe.Visit(writer);
        return out;
    }

    Probe* probe_;
};

const char* kAuthored = R"({
  "_speed": 0.1, "_count": -3, "_flag": true, "_label": "hi",
  "_size": [1, 2], "_offset": [1.5, -2, 3], "_weights": [1, 2, 3, 4], "_turn": [0, 90, 0],
  "_tint": "#FF800080",
  "_curve": {"keys": [[0, 0], [1, 2, 0.5, "Infinity"]]},
  "_gradient": {"colors": [[1, 0, 0, 0], [0, 0, 1, 1]], "alphas": [[1, 0], [0.5, 1]], "mode": "Fixed"},
  "_mode": 2, "_target": "@Other", "_partner": "@Other", "_marker": "./Kid",
  "_targets": ["@A", null, "@A/Kid"], "_steps": [1, 2.5],
  "_tuning": {"_a": 2, "_b": "x"}, "_tunings": [{"_a": 1}, {"_b": "y"}],
  "_prefab": "prefabs/Crate"
})";

TEST_F(JsonFieldWriterTest, ReadsEveryKindOfField) {
    Read(*probe_, Json::parse(kAuthored));
    EXPECT_TRUE(errors_.empty()) << errors_.front();
    Probe& p = *probe_;
    EXPECT_EQ(p._speed, 0.1f);
    EXPECT_EQ(p._count, -3);
    EXPECT_TRUE(p._flag);
    EXPECT_EQ(p._label, "hi");
    EXPECT_EQ(p._size, Vector2(1, 2));
    EXPECT_EQ(p._offset, Vector3(1.5f, -2, 3));
    EXPECT_EQ(p._weights, Vector4(1, 2, 3, 4));
    EXPECT_EQ(p._turn, Quaternion::Euler(0, 90, 0));
    // The last hex pair is alpha: 0x80 is 128, so both green and alpha become 128/255, about
    // 0.502.
    EXPECT_NEAR(p._tint.g, 128.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(p._tint.a, 128.0f / 255.0f, 1e-6f);
    ASSERT_EQ(p._curve.length(), 2);
    EXPECT_EQ(p._curve.keys()[1].outTangent, std::numeric_limits<float>::infinity());
    EXPECT_EQ(p._gradient.mode(), Gradient::Mode::Fixed);
    EXPECT_EQ(p._gradient.alphaKeys().size(), 2u);
    EXPECT_EQ(p._mode, Probe::Mode::Done);
    EXPECT_EQ(p._target.get(), &Object("Other"));
    EXPECT_EQ(p._partner.get(), &Get<Probe>("Other"));
    EXPECT_EQ(p._marker.get(), &Get<Marker>("A/Kid"));
    ASSERT_EQ(p._targets.size(), 3u);
    EXPECT_EQ(p._targets[2].get(), &Object("A/Kid"));
    EXPECT_EQ(p._steps, (std::vector<float>{1, 2.5f}));
    EXPECT_EQ(p._tuning._b, "x");
    ASSERT_EQ(p._tunings.size(), 2u);
    EXPECT_EQ(p._tunings[1]._b, "y");
    ASSERT_NE(p._prefab, nullptr);
    EXPECT_EQ(p._prefab->name(), "Crate");
}

TEST_F(JsonFieldWriterTest, WritesTheContentFormatAndReadsBackTheSame) {
    Read(*probe_, Json::parse(kAuthored));
    Json written = Write(*probe_);
    EXPECT_EQ(written["_speed"].dump(), "0.1");
    EXPECT_EQ(written["_target"], "@Other");
    EXPECT_EQ(written["_marker"], "@A/Kid");
    EXPECT_EQ(written["_targets"].dump(), R"(["@A",null,"@A/Kid"])");
    EXPECT_EQ(written["_prefab"], "prefabs/Crate");
    // The first key was authored as [0, 0]; the writer fills in its two tangents as zeros.
    // Infinity has no JSON number, so it travels as a string.
    EXPECT_EQ(written["_curve"].dump(), R"({"keys":[[0.0,0.0,0.0,0.0],[1.0,2.0,0.5,"Infinity"]]})");
    EXPECT_EQ(written["_gradient"]["mode"], "Fixed");
    // Members left out of the authored items are written with their defaults, so the output is
    // fuller than the input.
    EXPECT_EQ(written["_tunings"].dump(), R"([{"_a":1.0,"_b":""},{"_a":0.0,"_b":"y"}])");
    EXPECT_EQ(Write(*probe_, &Object("A"))["_marker"], "./Kid") << "relative to a scope root";

    Probe& copy = Object("Other").AddComponent<Probe>();
    Read(copy, written);
    EXPECT_TRUE(errors_.empty()) << errors_.front();
    // Comparing whole documents catches a field that is written but not read back, since the copy
    // would then show its default.
    EXPECT_EQ(Write(copy), written);
}

}  // namespace
}  // namespace jorvel::test
