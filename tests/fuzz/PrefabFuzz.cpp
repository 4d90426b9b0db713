// Prefab files: the input is a prefab that a scene places twice (once with overrides, once from a
// grid legend); the scene then runs a few frames.
#include <cstddef>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/SceneSystem.h"
#include "engine/serialize/Asset.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr const char* kScene = R"({
  "objects": [
    {"name": "LevelSystems", "prefab": "LevelSystems"},
    {"name": "CameraRig", "prefab": "CameraRig"},
    {"name": "First", "prefab": "Fuzzed", "position": [0, 1, 0]},
    {"name": "Second", "prefab": "Fuzzed", "overrides": {"BlockBase": {"_isLandable": false}}}
  ],
  "grid": {"legend": {"F": "Fuzzed", "#": "Block"}, "layers": {"0": ["#F#", "F.F"]}}
})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace jorvel;
    fuzz::Quiet();
    static const bool sceneWritten = (fuzz::WriteFile("scenes/UsesFuzzed.json", kScene), true);
    (void)sceneWritten;
    fuzz::WriteFile("prefabs/Fuzzed.json", data, size);
    Engine engine;
    Assets::AddContentFolder(fuzz::Scratch());
    if (engine.scenes().LoadNow("UsesFuzzed"))
        for (int frame = 0; frame < 3; ++frame) engine.Step(1.0 / 60.0);
    return 0;
}
