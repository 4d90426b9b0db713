#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jorvel {

// The achievement service of this game: unlocked keys, kept in a small JSON file in the data folder
// ({"Unlocked": [keys in unlock order]}), replaced atomically on every new unlock.
class LocalAchievementStore {
public:
    static constexpr std::string_view FileName = "Achievements.json";

    // True only the first time a key arrives; repeats are ignored. A key whose write failed (logged)
    // still counts as unlocked for the run, and the next unlock writes it again.
    bool Unlock(const std::string& key);
    bool IsUnlocked(const std::string& key);
    const std::vector<std::string>& UnlockedKeys();

private:
    std::vector<std::string>& Keys();
    std::string Path() const;

    std::optional<std::vector<std::string>> _unlocked;
};

}  // namespace jorvel
