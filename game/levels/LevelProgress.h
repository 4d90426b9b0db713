#pragma once

namespace jorvel {

class FieldVisitor;

// Completion counts of one profile over the catalogue; computed, never stored.
struct LevelProgress {
    int NormalLevelsCompleted = 0;
    int ChallengeLevelsCompleted = 0;
    float NormalLevelsCompletedPercent = 0.0f;
    float ChallengeLevelsCompletedPercent = 0.0f;
    bool AllNormalMountainLevelsCompleted = false;
    bool AllChallengeMountainLevelsCompleted = false;
    bool AllNormalForestLevelsCompleted = false;
    bool AllChallengeForestLevelsCompleted = false;
    bool AllNormalDesertLevelsCompleted = false;
    bool AllChallengeDesertLevelsCompleted = false;

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
