/*
 * Turns a catalogue entry's world into a hub scene name and hands its fields to a visitor under
 * fixed keys.
 */
#include "game/levels/LevelData.h"

#include "engine/serialize/FieldVisitor.h"
#include "game/levels/WorldTypeManager.h"

namespace jorvel {

// DemoMode here is the entry's own flag, separate from the settings switch that picks
// LevelManager's list.
std::string LevelData::WorldTypeAsSceneName() const {
    return WorldTypeManager::GetSceneFromWorldType(WorldTypeItExistIn, DemoMode);
}

void LevelData::Visit(FieldVisitor& visitor) {
    visitor.Field("SceneName", SceneName);
    visitor.Field("LevelName", LevelName);
    visitor.Field("IsChallenge", IsChallenge);
    visitor.Field("WorldTypeItExistIn", WorldTypeItExistIn);
    visitor.Field("FromAbove", FromAbove);
    visitor.Field("ToLevelSelectAfterCompletion", ToLevelSelectAfterCompletion);
    visitor.Field("IgnoreFromCompletionData", IgnoreFromCompletionData);
    visitor.Field("DemoMode", DemoMode);
}

}  // namespace jorvel
