#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/levels/GameProfile.h"

namespace jorvel {

class Settings;

// Everything the game remembers between runs: four profiles and which one is active, in one JSON
// file in the data folder. Every change is written through at once, replacing the file atomically.
// Made on first use; a new Engine starts from the file again.
class GameState {
public:
    enum class Profiles { ProfileOne = 0, ProfileTwo = 1, ProfileThree = 2, ProfileFour = 3 };

    static constexpr std::string_view FileName = "Jorvel.json";
    static constexpr std::string_view DemoFileName = "Jorvel_Demo.json";

    static GameState& Instance();
    // "ProfileOne" ... "ProfileFour", as the save file names them.
    static std::string ProfileName(Profiles profile);

    // The stored value, also when it lies outside the four profiles.
    Profiles CurrentUsedProfile() const { return _lastUsedGamingProfile; }
    // Values outside the four profiles give the first.
    GameProfile& ActiveProfile() { return GameProfileFromType(_lastUsedGamingProfile); }
    GameProfile& GameProfileFromType(Profiles profileType);
    std::vector<GameProfile*> GetAllProfiles();

    GameProfile& ProfileOne() { return _profiles[0]; }
    GameProfile& ProfileTwo() { return _profiles[1]; }
    GameProfile& ProfileThree() { return _profiles[2]; }
    GameProfile& ProfileFour() { return _profiles[3]; }
    void SetProfileOne(const GameProfile& profile) { _profiles[0] = profile; }
    void SetProfileTwo(const GameProfile& profile) { _profiles[1] = profile; }
    void SetProfileThree(const GameProfile& profile) { _profiles[2] = profile; }
    void SetProfileFour(const GameProfile& profile) { _profiles[3] = profile; }

    std::string GameStateFullPath() const;

    // Reads the file, creating it first when there is none. A file that cannot be read or parsed is
    // kept beside the new one under a name that says so, and the game starts from defaults.
    void LoadLastGameState();
    void CreateNewGameStateFile();
    // False when the write failed (logged); the next change writes the whole state again.
    bool SaveCurrentGameState();
    std::string ToJson();
    // False, with the state untouched, when the text is not a save file at all.
    bool FromJson(std::string_view json);

    // Saves before anyone hears of the change.
    void ChangeActiveProfile(Profiles newActiveProfile);
    // Wipes the active profile's progress and last level; its audio settings stay.
    void DeleteCurrentProfile();
    void SetLastPlayedLevel(const std::string& levelSceneName);
    // Saves also when the secret was already known.
    void MarkSecretBlockFound(const std::string& secretBlockID);
    bool SecretBlockAlreadyFound(const std::string& secretBlockID);

    Event<> OnActiveGameProfileChanged;

private:
    GameState();

    static inline std::unique_ptr<GameState> _instance;
    static const bool resetRegistered_;

    Profiles _lastUsedGamingProfile = Profiles::ProfileOne;
    std::array<GameProfile, 4> _profiles;
    std::shared_ptr<Settings> _settings;
};

}  // namespace jorvel
