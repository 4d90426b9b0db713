/*
 * Keeps the unlocked achievement keys in memory and mirrors them to a JSON file. Each public call
 * goes through Keys(), which reads the file on first use and answers from the cached list
 * afterwards. Unlock appends to that list and rewrites the whole file.
 */
#include "game/services/LocalAchievementStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Storage.h"
#include "engine/serialize/Json.h"
#include "game/levels/UnreadableFile.h"

namespace jorvel {

namespace {

// nullopt means the text is no JSON object, and the caller then sets the file aside. An object
// without a usable list gives an empty one instead, and the file stays.
std::optional<std::vector<std::string>> ParseKeys(const std::string& text, const std::string& path) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    std::vector<std::string> keys;
    auto unlocked = json.find("Unlocked");
    if (unlocked == json.end() || !unlocked->is_array()) {
        Log::Error(path + ": /Unlocked: expected a list of achievement keys");
        return keys;
    }
    for (const Json& key : *unlocked)
        if (key.is_string()) keys.push_back(key.get<std::string>());
    return keys;
}

}  // namespace

std::string LocalAchievementStore::Path() const { return Storage::PathOf(FileName); }

std::vector<std::string>& LocalAchievementStore::Keys() {
    if (_unlocked) return *_unlocked;
    const std::string path = Path();
    // Set before the file is touched, so a missing or unreadable file also counts as loaded.
    _unlocked.emplace();
    if (!Storage::Exists(path)) return *_unlocked;
    std::optional<std::string> text = Storage::ReadAllText(path);
    if (auto keys = text ? ParseKeys(*text, path) : std::nullopt) *_unlocked = std::move(*keys);
    else UnreadableFile::KeepAside(path, "the achievements start anew");
    return *_unlocked;
}

bool LocalAchievementStore::Unlock(const std::string& key) {
    std::vector<std::string>& keys = Keys();
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return false;
    keys.push_back(key);
    Json json = Json::object();
    json["Unlocked"] = keys;
    // With the replace handler, a key holding invalid UTF-8 is written with substitutes instead of
    // making dump throw.
    Storage::WriteAllText(Path(), json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
    return true;
}

bool LocalAchievementStore::IsUnlocked(const std::string& key) {
    const std::vector<std::string>& keys = Keys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

const std::vector<std::string>& LocalAchievementStore::UnlockedKeys() { return Keys(); }

}  // namespace jorvel
