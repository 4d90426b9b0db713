/*
 * Lists the computed completion figures for a visitor, under keys equal to the field names.
 */
#include "game/levels/LevelProgress.h"

#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

void LevelProgress::Visit(FieldVisitor& visitor) {
    visitor.Field("NormalLevelsCompleted", NormalLevelsCompleted);
    visitor.Field("ChallengeLevelsCompleted", ChallengeLevelsCompleted);
    // Both of these are fractions as LevelManager::GetLevelProgress fills them, so half the
    // counted levels reads 0.5.
    visitor.Field("NormalLevelsCompletedPercent", NormalLevelsCompletedPercent);
    visitor.Field("ChallengeLevelsCompletedPercent", ChallengeLevelsCompletedPercent);
    // These flags stay false for a world that has no counted levels of that kind.
    visitor.Field("AllNormalMountainLevelsCompleted", AllNormalMountainLevelsCompleted);
    visitor.Field("AllChallengeMountainLevelsCompleted", AllChallengeMountainLevelsCompleted);
    visitor.Field("AllNormalForestLevelsCompleted", AllNormalForestLevelsCompleted);
    visitor.Field("AllChallengeForestLevelsCompleted", AllChallengeForestLevelsCompleted);
    visitor.Field("AllNormalDesertLevelsCompleted", AllNormalDesertLevelsCompleted);
    visitor.Field("AllChallengeDesertLevelsCompleted", AllChallengeDesertLevelsCompleted);
}

}  // namespace jorvel
