#include "game/levels/LevelRecords.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/platform/Storage.h"

namespace jorvel {

namespace {

std::string FilePath() { return Storage::PathOf(LevelRecords::FileName); }

// Only whole-number counts of zero and above are records; anything else in the file is dropped.
nlohmann::json Load() {
    const std::string path = FilePath();
    std::optional<std::string> text = path.empty() ? std::nullopt : Storage::ReadAllText(path);
    nlohmann::json json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    nlohmann::json clean = nlohmann::json::object();
    if (!json.is_object()) return clean;
    for (const auto& [profile, levels] : json.items()) {
        if (!levels.is_object()) continue;
        for (const auto& [level, moves] : levels.items())
            if (moves.is_number_integer() && moves.get<long long>() >= 0 &&
                moves.get<long long>() <= std::numeric_limits<int>::max())
                clean[profile][level] = moves;
    }
    return clean;
}

bool Save(const nlohmann::json& records) {
    const std::string path = FilePath();
    return !path.empty() && Storage::WriteAllText(path, records.dump(1) + "\n");
}

}  // namespace

std::optional<int> LevelRecords::Best(const std::string& profile, const std::string& level) {
    nlohmann::json records = Load();
    if (!records.contains(profile) || !records[profile].contains(level)) return std::nullopt;
    return records[profile][level].get<int>();
}

bool LevelRecords::Record(const std::string& profile, const std::string& level, int moves) {
    if (moves < 0) return false;
    nlohmann::json records = Load();
    if (records.contains(profile) && records[profile].contains(level) && records[profile][level].get<int>() <= moves)
        return false;
    records[profile][level] = moves;
    return Save(records);
}

void LevelRecords::ForgetProfile(const std::string& profile) {
    nlohmann::json records = Load();
    if (records.erase(profile) > 0) Save(records);
}

}  // namespace jorvel
