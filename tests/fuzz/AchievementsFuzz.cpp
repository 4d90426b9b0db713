// The achievements file on arbitrary bytes: reading never crashes, and the next unlock writes a file
// that reads back to every key read before, in order, with the new key last.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "game/services/LocalAchievementStore.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace jorvel;
    fuzz::Quiet();
    // A fresh folder each time: an unreadable file is kept aside under a new name.
    const std::string folder = fuzz::Scratch() + "/data";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    fuzz::WriteFile(std::string("data/") + std::string(LocalAchievementStore::FileName), data, size);
    DataFolder::Set(folder);

    LocalAchievementStore store;
    std::vector<std::string> keys = store.UnlockedKeys();
    const std::string added = "FUZZ_ACHIEVEMENT";
    const bool known = store.IsUnlocked(added);
    Check(store.Unlock(added) != known);
    if (!known) keys.push_back(added);
    Check(store.UnlockedKeys() == keys);

    LocalAchievementStore reread;
    Check(reread.UnlockedKeys() == keys);
    return 0;
}
