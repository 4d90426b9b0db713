/*
 * Turns landings, level progress and finished games into achievement keys and shows a notice for
 * each new one. TrackPlayerMovement records landings and tests them for speed, while
 * CheckForLevelCompleteAchievement reads the completion flags. Both end in ActivateAchievement,
 * where the store decides whether the key is new and the notice is created on demand. Awake keeps
 * a single instance, which an engine reset clears.
 */
#include "game/services/AchievementTracker.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/levels/LevelProgress.h"
#include "game/services/AchievementNotice.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(AchievementTracker)

namespace {

// Menus and hubs, where moving about earns nothing; the demo's hub is a hub too.
constexpr std::array<std::string_view, 11> kScenesWithoutSpeedRecords = {
    "MainMenu",           "AudioSettings",      "GraphicsSettings",   "ProfileSelect",
    "Settings",           "LevelSelectAscend",  "LevelSelectDescend", "LevelSelectDesert",
    "LevelSelectForest",  "LevelSelectMountain", "LevelSelectDemo"};

// The speed achievement needs this many landings in a row, all at different positions, in less
// than kSpeedSeconds from the first to the last.
constexpr std::size_t kSpeedWindow = 4;
constexpr double kSpeedSeconds = 1.0;

// The titles shown to the player. A key without an entry here appears as its raw text, so a new
// key needs a new entry and a larger array size.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kTitles = {{
    {AchievementTracker::SuperSonicKey, "Faster Than Sound"},
    {AchievementTracker::WinterNormalKey, "Winter Wanderer"},
    {AchievementTracker::SummerNormalKey, "Summer Stroller"},
    {AchievementTracker::AutumnNormalKey, "Autumn Roamer"},
    {AchievementTracker::WinterHardKey, "Master of Winter"},
    {AchievementTracker::SummerHardKey, "Master of Summer"},
    {AchievementTracker::AutumnHardKey, "Master of Autumn"},
    {AchievementTracker::NormalGameKey, "Light at the Top"},
    {AchievementTracker::HardGameKey, "Out of the Dark"},
}};

}  // namespace

// As a static member, its initializer may reach the private _instance; the bool exists only to run
// the registration.
const bool AchievementTracker::resetRegistered_ = [] {
    Engine::RegisterReset([] { _instance.reset(); });
    return true;
}();

std::string AchievementTracker::TitleOf(const std::string& achievementKey) {
    for (const auto& [key, title] : kTitles)
        if (key == achievementKey) return std::string(title);
    return achievementKey;
}

void AchievementTracker::Awake() {
    // The first tracker stays. A later one destroys its whole game object, including any other
    // components on it, and leaves _instance untouched.
    if (_instance && _instance.get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    _instance = Ref<AchievementTracker>(this);
}

void AchievementTracker::TrackPlayerMovement(Vector3 position) {
    // The names are compared exactly, so a new menu or hub has to be added to the list or its
    // landings will count.
    const std::string& scene = SceneManager::GetActiveScene().name();
    if (std::find(kScenesWithoutSpeedRecords.begin(), kScenesWithoutSpeedRecords.end(), scene) !=
        kScenesWithoutSpeedRecords.end())
        return;
    _playerMoveData.push_back({Time::WallClock(), position});
    CheckIfFastMovementIsAchieved();
}

void AchievementTracker::CheckIfFastMovementIsAchieved() {
    // TrackPlayerMovement adds one landing per call, so dropping the oldest one is enough to keep
    // the window at four.
    if (_playerMoveData.size() > kSpeedWindow) _playerMoveData.erase(_playerMoveData.begin());
    // Holds pointers into _playerMoveData, which must not change while they are in use.
    std::vector<const PlayerMoveData*> distinct;
    for (const PlayerMoveData& move : _playerMoveData)
        if (std::none_of(distinct.begin(), distinct.end(),
                         [&](const PlayerMoveData* seen) { return seen->Position == move.Position; }))
            distinct.push_back(&move);
    // A position visited twice leaves fewer than four entries, so hopping back and forth between
    // two blocks never counts: A, B, A, C gives three.
    if (distinct.size() < kSpeedWindow) return;
    // Four different blocks at 0.0, 0.3, 0.6 and 0.9 s span 0.9 s and unlock it; a span of exactly
    // 1 s does not.
    if (distinct.back()->Time - distinct.front()->Time < kSpeedSeconds) UnlockFastMovementAchievement();
}

// The flags stay set once a world is complete, so the same keys arrive here repeatedly; the
// store's answer in ActivateAchievement keeps the notice from repeating.
void AchievementTracker::CheckForLevelCompleteAchievement(const LevelProgress& levelProgress) {
    if (levelProgress.AllNormalMountainLevelsCompleted) UnlockCompleteAllNormalMountainLevels();
    if (levelProgress.AllNormalForestLevelsCompleted) UnlockCompleteAllNormalForestLevels();
    if (levelProgress.AllNormalDesertLevelsCompleted) UnlockCompleteAllNormalDesertLevels();
    if (levelProgress.AllChallengeMountainLevelsCompleted) UnlockCompleteAllChallengeMountainLevels();
    if (levelProgress.AllChallengeForestLevelsCompleted) UnlockCompleteAllChallengeForestLevels();
    if (levelProgress.AllChallengeDesertLevelsCompleted) UnlockCompleteAllChallengeDesertLevels();
}

void AchievementTracker::UnlockNormalGameCompleted() { ActivateAchievement(NormalGameKey); }

void AchievementTracker::UnlockHardGameCompleted() {
    Log::Info("Unlock hard game achievement");
    ActivateAchievement(HardGameKey);
}

void AchievementTracker::UnlockFastMovementAchievement() { ActivateAchievement(SuperSonicKey); }
// The keys speak of seasons where the progress speaks of worlds: mountain is winter, forest is
// summer and desert is autumn. Challenge levels use the hard keys.
void AchievementTracker::UnlockCompleteAllNormalMountainLevels() { ActivateAchievement(WinterNormalKey); }
void AchievementTracker::UnlockCompleteAllNormalForestLevels() { ActivateAchievement(SummerNormalKey); }
void AchievementTracker::UnlockCompleteAllNormalDesertLevels() { ActivateAchievement(AutumnNormalKey); }
void AchievementTracker::UnlockCompleteAllChallengeMountainLevels() { ActivateAchievement(WinterHardKey); }
void AchievementTracker::UnlockCompleteAllChallengeForestLevels() { ActivateAchievement(SummerHardKey); }
void AchievementTracker::UnlockCompleteAllChallengeDesertLevels() { ActivateAchievement(AutumnHardKey); }

void AchievementTracker::ActivateAchievement(const std::string& achievementKey) {
    // False means there is nothing new to show, so the method ends before a notice is created.
    if (!store_.Unlock(achievementKey)) return;
    if (!notice_) {
        GameObject& object = GameObject::Create(gameObject().scene(), "AchievementNotice");
        // As a child of the tracker's object, the notice belongs to the tracker's hierarchy and
        // not to the scene root.
        object.transform().SetParent(&transform(), false);
        notice_ = Ref<AchievementNotice>(&object.AddComponent<AchievementNotice>());
    }
    notice_->Show(TitleOf(achievementKey));
}

void AchievementTracker::EnableSecreteBlockAchievement(const std::string&) {}

// Only the recent landings are visited; unlocked keys are held by the store.
void AchievementTracker::Visit(FieldVisitor& visitor) { visitor.Field("_playerMoveData", _playerMoveData); }

}  // namespace jorvel
