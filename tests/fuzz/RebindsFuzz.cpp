// The "rebinds" text kept in the player preferences: applied to the shipped actions, written back
// and applied again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace jorvel;
    fuzz::Quiet();
    static Engine* engine = new Engine();  // one for the process: the actions load once
    (void)engine;
    InputActionAsset& actions = InputSystem::Instance().actions();
    actions.RemoveAllBindingOverrides();
    if (actions.LoadBindingOverridesFromJson(std::string_view(reinterpret_cast<const char*>(data), size)))
        actions.LoadBindingOverridesFromJson(actions.SaveBindingOverridesAsJson());
    return 0;
}
