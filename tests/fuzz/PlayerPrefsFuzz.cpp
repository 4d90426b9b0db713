// The preferences file: read it as the game does, change it and save it again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace jorvel;
    fuzz::Quiet();
    fuzz::WriteFile("data/prefs.json", data, size);
    Engine engine;
    DataFolder::Set(fuzz::Scratch() + "/data");
    for (const char* key : {"rebinds", "quality", "volume", "a", ""}) {
        PlayerPrefs::HasKey(key);
        PlayerPrefs::GetString(key);
        PlayerPrefs::GetInt(key);
        PlayerPrefs::GetFloat(key);
    }
    // Raw bytes of the input as a value: text from outside need not be UTF-8.
    const std::string raw(reinterpret_cast<const char*>(data), size < 32 ? size : 32);
    PlayerPrefs::SetString(raw, raw);
    PlayerPrefs::SetFloat("volume", PlayerPrefs::GetFloat("volume") * 2.0f);
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::Save();
    return 0;
}
