// The records file's reader on arbitrary bytes: it never crashes, and what it keeps it writes as a
// file that reads back to the same records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/levels/LevelRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const jorvel::LevelRecords::Table records = jorvel::LevelRecords::Parse(text);
    if (jorvel::LevelRecords::Parse(jorvel::LevelRecords::Text(records)) != records) std::abort();
    return 0;
}
