/*
 * Keeps an index into the ordered level list and turns input, completions and menu choices into
 * scene transitions. Lookups go through Levels(), so they follow the demo switch, and completion
 * is read from the active profile in GameState. A load first checks that no transition is running,
 * then moves the index, and StartLoadLevelFromCurrentLevelIndex announces, saves and starts the
 * change. The completed counts are a cache that must be recalculated after the profile's progress
 * changes.
 */
#include "game/levels/LevelManager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/input/InputAction.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/input/TouchInputManager.h"
#include "game/levels/GameState.h"
#include "game/levels/SceneTransitionManager.h"
#include "game/levels/Settings.h"
#include "game/services/AchievementTracker.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(LevelManager)

namespace {

using TransitionEvent = SceneTransitionManager::TransitionEvent;

// Completion of one kind of level (normal or challenge) in one world.
struct WorldTally {
    // With 4 counted and 1 missing the world is not complete; with 4 and 0 it is.
    int counted = 0;
    int missing = 0;
    // A world without such levels has not had them all completed.
    bool AllCompleted() const { return counted > 0 && missing == 0; }
};

}  // namespace

// The value itself carries nothing: its initialiser runs once at program start to register the
// reset, which empties instance_ so that a later manager can take the place.
const bool LevelManager::resetRegistered_ = [] {
    Engine::RegisterReset([] { instance_.reset(); });
    return true;
}();

// The first manager to wake becomes the instance; a later one has its whole object destroyed. Both
// calculations read the active profile, so they need the level lists and settings already filled
// in.
void LevelManager::Awake() {
    if (!instance_) instance_ = Ref<LevelManager>(this);
    else if (instance_.get() != this) Object::Destroy(gameObject());
    CalculateNumberOfCompletedLevels();
    CalculateCurrentLevel();
}

// The handlers capture this, so their connections are kept in members and cut in OnDestroy. An
// action reference that resolves to nothing is passed over.
void LevelManager::Start() {
    _sceneTransitionManager = Ref(FindObjectOfType<SceneTransitionManager>());
    if (InputAction* reset = _resetLevelActionReference.Resolve())
        actions_.emplace_back(reset->performed.Connect(
            [this](const InputAction::CallbackContext& context) { ReloadCurrentLevel(context); }));
    // The touch hub belongs to each level scene, while this manager outlives them.
    ListenToTouchReset();
    sceneChanged_ = SceneManager::activeSceneChanged().Connect([this](Scene&, Scene&) { ListenToTouchReset(); });
    // Read once here: switching the flag on after Start connects no shortcuts.
    if (!EnableLevelDebugShortcuts) return;
    // The inner lambda copies call, because the parameter is gone by the time the action fires.
    auto connect = [this](const InputActionReference& reference, std::function<void()> call) {
        if (InputAction* action = reference.Resolve())
            actions_.emplace_back(action->performed.Connect([call](const InputAction::CallbackContext&) { call(); }));
    };
    connect(_debugUnlockAllLevelsActionReference, [this] { UnlockAllLevels(); });
    connect(_debugForceLoadNextLevel, [this] { LoadNextLevel(); });
    connect(_debugForceLoadPreviousLevel, [this] { LoadPreviousLevel(); });
}

// Cuts the connections while the members their handlers use still exist.
void LevelManager::OnDestroy() {
    actions_.clear();
    touchReset_.Disconnect();
    sceneChanged_.Disconnect();
}

// Drops the former hub's connection first, so repeated scene changes never stack up reloads. In a
// scene without a hub nothing stays connected.
void LevelManager::ListenToTouchReset() {
    touchReset_.Disconnect();
    if (TouchInputManager* touch = TouchInputManager::Instance())
        touchReset_ = touch->OnResetLevelPerformed.Connect([this] { ReloadCurrentLevel(); });
}

// An index has meaning only within the list returned here; the same number may name another level
// in the other list.
const std::vector<LevelData>& LevelManager::Levels() const { return DemoModeEnabled() ? _demoLevels : _levels; }

// Without settings the full list is used.
bool LevelManager::DemoModeEnabled() const { return _globalSettings && _globalSettings->DemoMode; }

// Works on a copy, so the catalogue keeps its spelling: "Old Mine" gives "OLD MINE". The cast to
// unsigned char is needed because std::toupper is undefined for negative values, which bytes
// beyond ASCII can be.
std::string LevelManager::CurrentLevelName() const {
    const LevelData* level = CurrentLevel();
    if (!level) return {};
    std::string name = level->LevelName;
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// Both counts start at -1, so this is false until CalculateNumberOfCompletedLevels has run.
bool LevelManager::HasNotCompletedAnyLevel() const {
    return _currentAmountOfNormalLevelsCompleted == 0 && _currentAmountOfChallengeLevelsCompleted == 0;
}

// A list of 5 levels accepts 0 to 4; negative indices are refused before the size is compared.
bool LevelManager::LevelExist(int levelIndex) const {
    return levelIndex >= 0 && levelIndex < static_cast<int>(Levels().size());
}

// The pointer leads into the list's own storage, so it must not be kept across a change to that
// list.
const LevelData* LevelManager::TryGetLevelDataFromIndex(int index) const {
    return LevelExist(index) ? &Levels()[index] : nullptr;
}

const LevelData* LevelManager::TryGetLevelDataFromSceneName(const std::string& sceneName) const {
    for (const LevelData& level : Levels())
        if (level.SceneName == sceneName) return &level;
    return nullptr;
}

// Compares scene names, so a copy of an entry is found too; -1 when the list has no such level.
int LevelManager::IndexFromLevelData(const LevelData& levelData) const {
    const auto& levels = Levels();
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].Equals(levelData)) return static_cast<int>(i);
    return -1;
}

// Gives 0 also when the active scene is not a listed level, so 0 alone does not prove that the
// first level is loaded. The current index is left as it is.
int LevelManager::GetLevelIndexOfCurrentLoadedScene() const {
    const LevelData* level = TryGetLevelDataFromSceneName(SceneManager::GetActiveScene().name());
    return level ? IndexFromLevelData(*level) : 0;
}

// False for an index outside the list, which lets callers ask about the level after the last.
bool LevelManager::IsLevelCompleted(int levelIndex) const {
    const LevelData* level = TryGetLevelDataFromIndex(levelIndex);
    return level && GameState::Instance().ActiveProfile().GameProgress.LevelIsCompleted(*level);
}

bool LevelManager::LevelIsChallenge(int levelIndex) const {
    const LevelData* level = TryGetLevelDataFromIndex(levelIndex);
    return level && level->IsChallenge;
}

// Walks the list once for the totals and the per-world flags. It takes the profile as an argument
// and changes nothing, so profiles other than the active one can be measured too.
LevelProgress LevelManager::GetLevelProgress(const GameProfile& profile) const {
    LevelProgress progress;
    int normalTotal = 0, challengeTotal = 0;
    // Normal and challenge tallies of Mountain, Forest and Desert; the other worlds have no flags.
    std::array<WorldTally, 3> normal, challenge;
    const auto& completed = profile.GameProgress.CompletedLevelsSceneName;
    for (const LevelData& level : Levels()) {
        // Skipped before the totals, so an ignored level neither lowers the fractions nor holds
        // back a world's flag.
        if (level.IgnoreFromCompletionData) continue;
        (level.IsChallenge ? challengeTotal : normalTotal) += 1;
        // A level counts once, even if an edited save file lists it twice.
        const bool found = std::find(completed.begin(), completed.end(), level.SceneName) != completed.end();
        if (found) (level.IsChallenge ? progress.ChallengeLevelsCompleted : progress.NormalLevelsCompleted) += 1;
        int world = -1;
        switch (level.WorldTypeItExistIn) {
        case WorldType::Mountain: world = 0; break;
        case WorldType::Forest: world = 1; break;
        case WorldType::Desert: world = 2; break;
        default: break;
        }
        // Levels of other worlds have already been added to the totals above; they just have no
        // tally.
        if (world < 0) continue;
        WorldTally& tally = level.IsChallenge ? challenge[world] : normal[world];
        ++tally.counted;
        if (!found) ++tally.missing;
    }
    // A fraction, not a number up to 100: 3 of 4 gives 0.75. Without the casts the integer
    // division would give 0.
    progress.NormalLevelsCompletedPercent =
        static_cast<float>(progress.NormalLevelsCompleted) / static_cast<float>(normalTotal);
    progress.ChallengeLevelsCompletedPercent =
        static_cast<float>(progress.ChallengeLevelsCompleted) / static_cast<float>(challengeTotal);
    // The tally positions must match the world numbers given in the switch above.
    progress.AllNormalMountainLevelsCompleted = normal[0].AllCompleted();
    progress.AllNormalForestLevelsCompleted = normal[1].AllCompleted();
    progress.AllNormalDesertLevelsCompleted = normal[2].AllCompleted();
    progress.AllChallengeMountainLevelsCompleted = challenge[0].AllCompleted();
    progress.AllChallengeForestLevelsCompleted = challenge[1].AllCompleted();
    progress.AllChallengeDesertLevelsCompleted = challenge[2].AllCompleted();
    return progress;
}

// A listed active scene wins; otherwise the profile's last played level is used, and the first
// level when that is empty or no longer listed.
void LevelManager::CalculateCurrentLevel() {
    const std::string& activeScene = SceneManager::GetActiveScene().name();
    if (activeScene != StartSceneName) {
        if (const LevelData* level = TryGetLevelDataFromSceneName(activeScene)) {
            _currentLevelIndex = IndexFromLevelData(*level);
            return;
        }
    }
    const std::string& lastPlayed = GameState::Instance().ActiveProfile().LastPlayedLevel;
    const LevelData* level = lastPlayed.empty() ? nullptr : TryGetLevelDataFromSceneName(lastPlayed);
    _currentLevelIndex = level ? IndexFromLevelData(*level) : 0;
}

// Counts afresh from the profile instead of adding one, so completing a level twice changes
// nothing. The achievement tracker, when there is one, gets the whole result each time.
void LevelManager::CalculateNumberOfCompletedLevels() {
    const LevelProgress progress = GetLevelProgress(GameState::Instance().ActiveProfile());
    Log::Info("Normal levels completed: " + std::to_string(progress.NormalLevelsCompleted));
    Log::Info("Challenge levels completed: " + std::to_string(progress.ChallengeLevelsCompleted));
    _currentAmountOfNormalLevelsCompleted = progress.NormalLevelsCompleted;
    _currentAmountOfChallengeLevelsCompleted = progress.ChallengeLevelsCompleted;
    if (AchievementTracker* tracker = AchievementTracker::Instance()) tracker->CheckForLevelCompleteAchievement(progress);
}

// The order matters: the profile is marked before it is saved, and the recount must come last
// because it reads the mark.
void LevelManager::MarkCurrentLevelCompleted() {
    const LevelData* level = CurrentLevel();
    if (!level) return;
    CheckLevelCompleteSpecialTreatment(*level);
    GameState& state = GameState::Instance();
    state.ActiveProfile().GameProgress.MarkLevelCompleted(*level);
    state.SaveCurrentGameState();
    CalculateNumberOfCompletedLevels();
}

// Matches scene names exactly, so renaming either scene in the catalogue must be followed here.
void LevelManager::CheckLevelCompleteSpecialTreatment(const LevelData& level) {
    AchievementTracker* tracker = AchievementTracker::Instance();
    if (!tracker) return;
    if (level.SceneName == "LightTower") tracker->UnlockNormalGameCompleted();
    else if (level.SceneName == "DarkTower_Sublevel_End") tracker->UnlockHardGameCompleted();
}

// Without a transition manager nothing counts as running, so the loaders go on and may still move
// the index.
bool LevelManager::TransitionRunning() const {
    return _sceneTransitionManager && _sceneTransitionManager->IsCurrentlyTransitioning();
}

void LevelManager::TransitionToHubOf(const LevelData& level) {
    if (!_sceneTransitionManager) return;
    _sceneTransitionManager->TransitionToNewScene(level.WorldTypeAsSceneName(), TransitionEvent::LevelAbove);
}

// The argument must tell whether the level was completed before this run; asked after
// MarkCurrentLevelCompleted, the profile would say yes. If level 4 is already done, finishing
// level 3 for the first time leads to the hub, while replaying level 3 goes on to level 4.
// ToLevelSelectAfterCompletion leads to the hub in both cases.
void LevelManager::LoadNextLevelOrLevelSelect(bool currentLevelAlreadyCompleted) {
    if (TransitionRunning()) return;
    const LevelData* current = CurrentLevel();
    if (!current) return;
    const bool nextAlreadyCompleted = IsLevelCompleted(_currentLevelIndex + 1);
    if ((nextAlreadyCompleted && !currentLevelAlreadyCompleted) || current->ToLevelSelectAfterCompletion) {
        TransitionToHubOf(*current);
        return;
    }
    ++_currentLevelIndex;
    StartLoadLevelFromCurrentLevelIndex();
}

// With an index outside the list it returns before the event and the save, so the last played
// level stays a listed one.
void LevelManager::StartLoadLevelFromCurrentLevelIndex() {
    if (TransitionRunning()) return;
    const LevelData* level = CurrentLevel();
    if (!level) return;
    // Raised for reloads and the previous level as well, before the save and the transition.
    OnGoingToLoadNextLevel.Invoke();
    GameState::Instance().SetLastPlayedLevel(level->SceneName);
    if (!_sceneTransitionManager) {
        Log::Error("The level catalogue cannot load '" + level->SceneName + "': there is no scene transition manager");
        return;
    }
    _sceneTransitionManager->TransitionToNewScene(level->SceneName,
                                                  level->FromAbove ? TransitionEvent::LevelBelow : TransitionEvent::LevelAbove);
}

// The check is made here as well as in the shared loader, since otherwise a second press during a
// transition would advance the index without loading anything.
void LevelManager::LoadNextLevel() {
    if (TransitionRunning()) return;
    ++_currentLevelIndex;
    StartLoadLevelFromCurrentLevelIndex();
}

// From the first level the index becomes -1, which names no level, so nothing loads.
void LevelManager::LoadPreviousLevel() {
    if (TransitionRunning()) return;
    --_currentLevelIndex;
    StartLoadLevelFromCurrentLevelIndex();
}

// The index is stored unchecked; the shared loader then ignores one outside the list.
void LevelManager::LoadLevelFromLevelIndex(int levelIndex) {
    if (TransitionRunning()) return;
    _currentLevelIndex = levelIndex;
    StartLoadLevelFromCurrentLevelIndex();
}

// The index stays put, so the same scene is loaded again through the usual transition.
void LevelManager::ReloadCurrentLevel() { StartLoadLevelFromCurrentLevelIndex(); }

void LevelManager::ReloadCurrentLevel(const InputAction::CallbackContext&) { ReloadCurrentLevel(); }

// Unlike LoadNextLevel it does not raise OnGoingToLoadNextLevel, and it uses the manager's direct
// load. The last played level is still saved first.
void LevelManager::LoadNextLevelDirectly() {
    if (TransitionRunning()) return;
    ++_currentLevelIndex;
    const LevelData* level = CurrentLevel();
    if (!level) return;
    GameState::Instance().SetLastPlayedLevel(level->SceneName);
    if (_sceneTransitionManager) _sceneTransitionManager->LoadSceneDirectly(level->SceneName, TransitionEvent::Other);
}

// An unfinished current level is loaded; a completed one leads to its world's hub, with the index
// unchanged.
void LevelManager::Continue() {
    if (TransitionRunning()) return;
    const LevelData* level = CurrentLevel();
    if (!level) return;
    if (!GameState::Instance().ActiveProfile().GameProgress.LevelIsCompleted(*level)) StartLoadLevelFromCurrentLevelIndex();
    else TransitionToHubOf(*level);
}

void LevelManager::UnlockAllLevels() {
    // Development only: the game has no editor, so the catalogue's debug switch stands for it.
    if (!EnableLevelDebugShortcuts) return;
    // Only the cached counts change: IsLevelCompleted still reads the profile, and the next
    // recount overwrites both values.
    _currentAmountOfNormalLevelsCompleted = 999;
    _currentAmountOfChallengeLevelsCompleted = 999;
}

// Covers the running state, such as the current index and counts, along with the configured
// fields.
void LevelManager::Visit(FieldVisitor& visitor) {
    visitor.Field("_levels", _levels);
    visitor.Field("_demoLevels", _demoLevels);
    visitor.Field("_resetLevelActionReference", _resetLevelActionReference);
    visitor.Field("EnableLevelDebugShortcuts", EnableLevelDebugShortcuts);
    visitor.Field("_debugUnlockAllLevelsActionReference", _debugUnlockAllLevelsActionReference);
    visitor.Field("_debugForceLoadNextLevel", _debugForceLoadNextLevel);
    visitor.Field("_debugForceLoadPreviousLevel", _debugForceLoadPreviousLevel);
    visitor.Field("_globalSettings", _globalSettings);
    visitor.Field("_currentLevelIndex", _currentLevelIndex);
    visitor.Field("_sceneTransitionManager", _sceneTransitionManager);
    visitor.Field("_currentAmountOfNormalLevelsCompleted", _currentAmountOfNormalLevelsCompleted);
    visitor.Field("_currentAmountOfChallengeLevelsCompleted", _currentAmountOfChallengeLevelsCompleted);
}

}  // namespace jorvel
