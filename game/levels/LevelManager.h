#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionReference.h"
#include "game/levels/LevelData.h"
#include "game/levels/LevelProgress.h"

namespace jorvel {

struct GameProfile;
class SceneTransitionManager;
class Settings;

// The ordered list of levels and the current one: it survives scene loads on the persistent manager
// object, marks completions in the active profile and decides what follows a completed level.
class LevelManager final : public Component {
    JORVEL_COMPONENT(LevelManager)

    // The start scene: the current level is not taken from the active scene there.
    static constexpr const char* StartSceneName = "Main";

    static LevelManager* Instance() { return instance_.get(); }

    const std::vector<LevelData>& Levels() const;
    bool DemoModeEnabled() const;
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    int CurrentLevelNumber() const { return _currentLevelIndex + 1; }
    // None while the index lies outside the list (an unknown level chosen, past the last level).
    const LevelData* CurrentLevel() const { return TryGetLevelDataFromIndex(_currentLevelIndex); }
    // Empty when there is no current level.
    std::string CurrentLevelName() const;
    int CurrentAmountOfNormalLevelsCompleted() const { return _currentAmountOfNormalLevelsCompleted; }
    int CurrentAmountOfChallengeLevelsCompleted() const { return _currentAmountOfChallengeLevelsCompleted; }
    bool HasNotCompletedAnyLevel() const;
    bool LevelExist(int levelIndex) const;
    const LevelData* TryGetLevelDataFromIndex(int index) const;
    const LevelData* TryGetLevelDataFromSceneName(const std::string& sceneName) const;
    int IndexFromLevelData(const LevelData& levelData) const;
    int GetLevelIndexOfCurrentLoadedScene() const;
    bool IsLevelCompleted(int levelIndex) const;
    bool LevelIsChallenge(int levelIndex) const;
    LevelProgress GetLevelProgress(const GameProfile& profile) const;

    void CalculateCurrentLevel();
    void CalculateNumberOfCompletedLevels();
    void MarkCurrentLevelCompleted();
    void CheckLevelCompleteSpecialTreatment(const LevelData& level);
    // Every loader does nothing while a scene transition runs, and leaves the index alone then.
    void LoadNextLevelOrLevelSelect(bool currentLevelAlreadyCompleted);
    void LoadNextLevel();
    void LoadPreviousLevel();
    void LoadNextLevelDirectly();
    void LoadLevelFromLevelIndex(int levelIndex);
    void StartLoadLevelFromCurrentLevelIndex();
    void ReloadCurrentLevel();
    void ReloadCurrentLevel(const InputAction::CallbackContext& context);
    void Continue();
    void UnlockAllLevels();

    void Visit(FieldVisitor& visitor) override;

    std::vector<LevelData> _levels;
    std::vector<LevelData> _demoLevels;
    InputActionReference _resetLevelActionReference;
    bool EnableLevelDebugShortcuts = false;
    InputActionReference _debugUnlockAllLevelsActionReference;
    InputActionReference _debugForceLoadNextLevel;
    InputActionReference _debugForceLoadPreviousLevel;
    std::shared_ptr<Settings> _globalSettings;
    Event<> OnGoingToLoadNextLevel;
    int _currentLevelIndex = 0;
    Ref<SceneTransitionManager> _sceneTransitionManager;
    int _currentAmountOfNormalLevelsCompleted = -1;
    int _currentAmountOfChallengeLevelsCompleted = -1;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool TransitionRunning() const;
    void TransitionToHubOf(const LevelData& level);
    void ListenToTouchReset();

    static inline Ref<LevelManager> instance_;
    static const bool resetRegistered_;
    std::vector<ScopedConnection> actions_;
    ScopedConnection touchReset_;
    ScopedConnection sceneChanged_;
};

}  // namespace jorvel
