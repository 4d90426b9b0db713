#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/services/LocalAchievementStore.h"
#include "game/services/PlayerMoveData.h"

namespace jorvel {

class AchievementNotice;
struct LevelProgress;

// Decides when an achievement is earned and hands its key to the achievement service: the local store,
// which shows a notice on a key's first unlock and ignores repeats. One tracker for the run.
class AchievementTracker final : public Component {
    JORVEL_COMPONENT(AchievementTracker)

    static constexpr const char* SuperSonicKey = "JORVEL_SUPER_SONIC";
    static constexpr const char* WinterNormalKey = "JORVEL_WINTER_N_LEVELS";
    static constexpr const char* SummerNormalKey = "JORVEL_SUMMER_N_LEVELS";
    static constexpr const char* AutumnNormalKey = "JORVEL_AUTUMN_N_LEVELS";
    static constexpr const char* WinterHardKey = "JORVEL_WINTER_H_LEVELS";
    static constexpr const char* SummerHardKey = "JORVEL_SUMMER_H_LEVELS";
    static constexpr const char* AutumnHardKey = "JORVEL_AUTUMN_H_LEVELS";
    static constexpr const char* NormalGameKey = "JORVEL_N_GAME";
    static constexpr const char* HardGameKey = "JORVEL_C_GAME";

    static AchievementTracker* Instance() { return _instance.get(); }
    // The title the notice shows for a key; the key itself when it has none.
    static std::string TitleOf(const std::string& achievementKey);

    // Every landing of the player, with the landing block's position; menus and hubs do not count.
    void TrackPlayerMovement(Vector3 position);
    void CheckIfFastMovementIsAchieved();
    // After every recount of completed levels; an earned world achievement is handed over each time.
    void CheckForLevelCompleteAchievement(const LevelProgress& levelProgress);
    void UnlockNormalGameCompleted();
    void UnlockHardGameCompleted();
    void UnlockFastMovementAchievement();
    void UnlockCompleteAllNormalMountainLevels();
    void UnlockCompleteAllNormalForestLevels();
    void UnlockCompleteAllNormalDesertLevels();
    void UnlockCompleteAllChallengeMountainLevels();
    void UnlockCompleteAllChallengeForestLevels();
    void UnlockCompleteAllChallengeDesertLevels();
    void ActivateAchievement(const std::string& achievementKey);
    // Secret blocks have no achievements yet.
    void EnableSecreteBlockAchievement(const std::string& achievementIdentifier);

    LocalAchievementStore& Store() { return store_; }
    // Null until the first unlock shows it.
    AchievementNotice* Notice() const { return notice_.get(); }

    void Visit(FieldVisitor& visitor) override;

    std::vector<PlayerMoveData> _playerMoveData;

protected:
    void Awake() override;

private:
    static inline Ref<AchievementTracker> _instance;
    static const bool resetRegistered_;

    LocalAchievementStore store_;
    Ref<AchievementNotice> notice_;
};

}  // namespace jorvel
