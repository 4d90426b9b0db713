#pragma once

#include <string>

#include "game/levels/WorldType.h"

namespace jorvel {

class FieldVisitor;

// One entry of the level catalogue. The scene name is the level's identity everywhere.
struct LevelData {
    std::string SceneName;
    std::string LevelName;
    bool IsChallenge = false;
    WorldType WorldTypeItExistIn = WorldType::Mountain;
    bool FromAbove = false;
    bool ToLevelSelectAfterCompletion = false;
    bool IgnoreFromCompletionData = false;
    bool DemoMode = false;

    bool Equals(const LevelData& other) const { return SceneName == other.SceneName; }
    // The hub scene of the level's world.
    std::string WorldTypeAsSceneName() const;

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
