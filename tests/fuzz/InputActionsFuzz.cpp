// The input actions file (content/input/actions.json).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionAssetLoader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace jorvel;
    fuzz::Quiet();
    auto asset = InputActionAssetLoader::FromJson(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    // Overrides the asset has just written itself must load back into it without a crash. Neither
    // the returned value nor the text is compared, so input that parses badly is no failure.
    asset->LoadBindingOverridesFromJson(asset->SaveBindingOverridesAsJson());
    return 0;
}
