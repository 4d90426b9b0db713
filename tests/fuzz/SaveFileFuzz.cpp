// The save file's reader on arbitrary bytes: it never crashes, and whatever it accepts it writes back
// as a complete file that reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "game/levels/GameStateJsonStructure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (jorvel::Log::SetSink([](jorvel::Log::Level, std::string_view) {}), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto structure = jorvel::GameStateJsonStructure::Parse(text, "Jorvel.json");
    if (!structure) return 0;
    const std::string written = structure->ToText();
    auto reread = jorvel::GameStateJsonStructure::Parse(written, "Jorvel.json");
    if (!reread || reread->ToText() != written) std::abort();
    return 0;
}
