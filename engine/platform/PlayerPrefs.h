#pragma once

#include <string>
#include <string_view>

namespace jorvel {

// The player's preferences: strings, ints and floats by key, kept in "prefs.json" in the data
// folder. Read on first use in each Engine; written by Save and, if anything changed, when the
// Engine shuts down. Reading a key as another type than it was set with gives the default.
class PlayerPrefs {
public:
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // False when the file could not be written; the preferences stay as set.
    static bool Save();

    static constexpr std::string_view kFileName = "prefs.json";
};

}  // namespace jorvel
