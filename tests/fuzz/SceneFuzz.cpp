// Scene files: load the input as a scene among the shipped prefabs and run a few frames of it.
#include <cstddef>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/SceneSystem.h"
#include "engine/serialize/Asset.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace jorvel;
    fuzz::Quiet();
    fuzz::WriteFile("scenes/Fuzzed.json", data, size);
    Engine engine;
    Assets::AddContentFolder(fuzz::Scratch());
    if (engine.scenes().LoadNow("Fuzzed"))
        for (int frame = 0; frame < 3; ++frame) engine.Step(1.0 / 60.0);
    return 0;
}
