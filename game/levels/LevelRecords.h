#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace jorvel {

// The fewest moves each profile finished each level in, kept in a file of its own in the data
// folder ({"ProfileOne": {"Waterfall": 4}}), so the save file's layout stays as it is. Every change
// is written through at once; an unreadable file counts as no records and is replaced by the next one.
class LevelRecords {
public:
    static constexpr std::string_view FileName = "JorvelRecords.json";
    // profile -> level -> fewest moves
    using Table = std::map<std::string, std::map<std::string, int>>;

    static std::optional<int> Best(const std::string& profile, const std::string& level);
    // Keeps `moves` when it beats the profile's best for the level (or there is none); true then.
    static bool Record(const std::string& profile, const std::string& level, int moves);
    // A deleted profile starts without records.
    static void ForgetProfile(const std::string& profile);

    // Only whole counts from zero up are records; anything else in the text is left out.
    static Table Parse(std::string_view text);
    static std::string Text(const Table& records);
};

}  // namespace jorvel
