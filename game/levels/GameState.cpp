/*
 * Holds the four save slots and the active one for the whole game, and keeps them in a single JSON
 * file. The first call to Instance builds the object, which loads the settings and then the file;
 * a missing or unreadable file leads to a new one with defaults. Changes made through the methods
 * here are saved at once, with all four slots written each time.
 */
#include "game/levels/GameState.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Storage.h"
#include "game/levels/GameStateJsonStructure.h"
#include "game/levels/LevelRecords.h"
#include "game/levels/Settings.h"
#include "game/levels/UnreadableFile.h"

namespace jorvel {

std::string GameState::ProfileName(Profiles profile) {
    switch (profile) {
        case GameState::Profiles::ProfileOne: return "ProfileOne";
        case GameState::Profiles::ProfileTwo: return "ProfileTwo";
        case GameState::Profiles::ProfileThree: return "ProfileThree";
        case GameState::Profiles::ProfileFour: return "ProfileFour";
    }
    // Reached only by a value outside the enumeration, which is named by its number: 7 gives "7".
    return std::to_string(static_cast<int>(profile));
}

const bool GameState::resetRegistered_ = [] {
    // Dropping the instance makes the next Instance call read settings and file anew. References
    // taken earlier are invalid from then on.
    Engine::RegisterReset([] { _instance.reset(); });
    return true;
}();

GameState& GameState::Instance() {
    if (!_instance) _instance.reset(new GameState());
    return *_instance;
}

// The settings must come first, because their DemoMode decides which file the load opens.
GameState::GameState() : _settings(Settings::Load()) { LoadLastGameState(); }

GameProfile& GameState::GameProfileFromType(Profiles profileType) {
    switch (profileType) {
        case Profiles::ProfileTwo: return _profiles[1];
        case Profiles::ProfileThree: return _profiles[2];
        case Profiles::ProfileFour: return _profiles[3];
        default: return _profiles[0];
    }
}

std::vector<GameProfile*> GameState::GetAllProfiles() {
    // The pointers lead into the object's own slots. Loading assigns to those slots in place, so
    // the pointers stay valid as long as the instance lives.
    return {&_profiles[0], &_profiles[1], &_profiles[2], &_profiles[3]};
}

std::string GameState::GameStateFullPath() const {
    return Storage::PathOf(_settings->DemoMode ? DemoFileName : FileName);
}

void GameState::LoadLastGameState() {
    const std::string path = GameStateFullPath();
    if (!Storage::Exists(path)) CreateNewGameStateFile();
    // A first file that could not be written was reported; play on from the defaults.
    if (!Storage::Exists(path)) return;
    std::optional<std::string> text = Storage::ReadAllText(path);
    if (text && FromJson(*text)) return;

    // Where it cannot move aside, the defaults are not written over it now.
    if (UnreadableFile::KeepAside(path, "the game starts from a new save file " + path)) CreateNewGameStateFile();
}

void GameState::CreateNewGameStateFile() {
    _lastUsedGamingProfile = Profiles::ProfileOne;
    // No empty file first: the whole text replaces the file at once, or nothing does.
    SaveCurrentGameState();
}

bool GameState::SaveCurrentGameState() { return Storage::WriteAllText(GameStateFullPath(), ToJson()); }

std::string GameState::ToJson() {
    GameStateJsonStructure structure{_lastUsedGamingProfile, _profiles[0], _profiles[1], _profiles[2], _profiles[3]};
    return structure.ToText();
}

bool GameState::FromJson(std::string_view json) {
    std::optional<GameStateJsonStructure> structure = GameStateJsonStructure::Parse(json, GameStateFullPath());
    // Nothing is assigned until the whole text has been parsed, so a failed load leaves the slots
    // as they were.
    if (!structure) return false;
    Log::Info("Loaded game state: " + ProfileName(structure->LastUsedGameProfile));
    _lastUsedGamingProfile = structure->LastUsedGameProfile;
    _profiles[0] = structure->ProfileOne;
    _profiles[1] = structure->ProfileTwo;
    _profiles[2] = structure->ProfileThree;
    _profiles[3] = structure->ProfileFour;
    return true;
}

void GameState::ChangeActiveProfile(Profiles newActiveProfile) {
    _lastUsedGamingProfile = newActiveProfile;
    SaveCurrentGameState();
    OnActiveGameProfileChanged.Invoke();
    // The new profile brings its own music preferences, so its audio listeners are told although
    // no value in it was edited.
    ActiveProfile().AudioSettings.NotifyAudioSettingChanged();
}

void GameState::DeleteCurrentProfile() {
    GameProfile& profile = ActiveProfile();
    // Only progress, last level and records go; the slot keeps its audio settings and stays
    // active.
    profile.GameProgress = GameProgress();
    profile.LastPlayedLevel.clear();
    LevelRecords::ForgetProfile(ProfileName(_lastUsedGamingProfile));
    // Listeners run before the save, so what they change in the game state is written with it.
    OnActiveGameProfileChanged.Invoke();
    SaveCurrentGameState();
}

void GameState::SetLastPlayedLevel(const std::string& levelSceneName) {
    ActiveProfile().LastPlayedLevel = levelSceneName;
    SaveCurrentGameState();
}

void GameState::MarkSecretBlockFound(const std::string& secretBlockID) {
    ActiveProfile().GameProgress.MarkSecretBlockFound(secretBlockID);
    SaveCurrentGameState();
}

bool GameState::SecretBlockAlreadyFound(const std::string& secretBlockID) {
    return ActiveProfile().GameProgress.SecretBlockAlreadyFound(secretBlockID);
}

}  // namespace jorvel
