/*
 * Keeps the lowest move count per profile and level in a JSON file of its own. Nothing is cached:
 * Best, Record and ForgetProfile each load the whole table, and changes write it back whole.
 */
#include "game/levels/LevelRecords.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/platform/Storage.h"

namespace jorvel {

namespace {

std::string FilePath() { return Storage::PathOf(LevelRecords::FileName); }

// A missing path or unreadable file gives an empty table, the same as no records yet.
LevelRecords::Table Load() {
    const std::string path = FilePath();
    std::optional<std::string> text = path.empty() ? std::nullopt : Storage::ReadAllText(path);
    return text ? LevelRecords::Parse(*text) : LevelRecords::Table();
}

bool Save(const LevelRecords::Table& records) {
    const std::string path = FilePath();
    return !path.empty() && Storage::WriteAllText(path, LevelRecords::Text(records));
}

}  // namespace

// Parsing without exceptions yields a non-object for broken text. Entries are checked singly, so
// one bad value does not cost the others.
LevelRecords::Table LevelRecords::Parse(std::string_view text) {
    Table records;
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return records;
    for (const auto& [profile, levels] : json.items()) {
        if (!levels.is_object()) continue;
        for (const auto& [level, moves] : levels.items())
            if (moves.is_number_integer() && moves.get<long long>() >= 0 &&
                moves.get<long long>() <= std::numeric_limits<int>::max())
                records[profile][level] = moves.get<int>();
    }
    return records;
}

// A profile without levels leaves no key behind.
std::string LevelRecords::Text(const Table& records) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [profile, levels] : records)
        for (const auto& [level, moves] : levels) json[profile][level] = moves;
    return json.dump(1) + "\n";
}

std::optional<int> LevelRecords::Best(const std::string& profile, const std::string& level) {
    const Table records = Load();
    auto levels = records.find(profile);
    if (levels == records.end()) return std::nullopt;
    auto best = levels->second.find(level);
    if (best == levels->second.end()) return std::nullopt;
    return best->second;
}

// Fewer moves win: after 12, a 12 or 15 is refused and a 9 is stored. False also means a negative
// count or a failed write.
bool LevelRecords::Record(const std::string& profile, const std::string& level, int moves) {
    if (moves < 0) return false;
    Table records = Load();
    auto [best, added] = records[profile].emplace(level, moves);
    if (!added && best->second <= moves) return false;
    best->second = moves;
    return Save(records);
}

void LevelRecords::ForgetProfile(const std::string& profile) {
    Table records = Load();
    // Writes only when something was removed.
    if (records.erase(profile) > 0) Save(records);
}

}  // namespace jorvel
