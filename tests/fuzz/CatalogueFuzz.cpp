// The level catalogue's authored fields on arbitrary bytes: reading never crashes, and the catalogue's
// answers stay inside its list whatever the entries, their worlds and flags, duplicates included.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/core/ActivationBatch.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/JsonFieldReader.h"

#include <nlohmann/json.hpp>
#include "game/levels/GameProfile.h"
#include "game/levels/LevelManager.h"

namespace {

using namespace jorvel;

void Check(bool condition) {
    if (!condition) std::abort();
}

// NaN has to be let through by name because it fails both comparisons; a share of zero levels, 0 /
// 0 in floats, is NaN.
void CheckRatio(float ratio) { Check(std::isnan(ratio) || (ratio >= 0.0f && ratio <= 1.0f)); }

void Exercise(LevelManager& levels) {
    const auto& list = levels.Levels();
    const int count = static_cast<int>(list.size());
    Check(levels.LevelExist(levels.CurrentLevelIndex()) == (levels.CurrentLevel() != nullptr));
    const int loaded = levels.GetLevelIndexOfCurrentLoadedScene();
    // Index 0 is accepted even when the catalogue is empty and has no level there.
    Check(loaded == 0 || levels.LevelExist(loaded));

    GameProfile profile;
    // Marks every other level, so five levels give 0, 2 and 4. The unknown name added afterwards
    // must not upset the counts.
    for (int i = 0; i < count; i += 2) profile.GameProgress.CompletedLevelsSceneName.push_back(list[i].SceneName);
    profile.GameProgress.CompletedLevelsSceneName.push_back("NotALevel");
    const LevelProgress progress = levels.GetLevelProgress(profile);
    Check(progress.NormalLevelsCompleted >= 0 && progress.ChallengeLevelsCompleted >= 0);
    CheckRatio(progress.NormalLevelsCompletedPercent);
    CheckRatio(progress.ChallengeLevelsCompletedPercent);

    // Runs from one before the list to one past it, so both ends of the range check are tried.
    for (int i = -1; i <= count; ++i) {
        const LevelData* level = levels.TryGetLevelDataFromIndex(i);
        Check((level != nullptr) == levels.LevelExist(i));
        if (!level) continue;
        const LevelData* byName = levels.TryGetLevelDataFromSceneName(level->SceneName);
        // Compares names, not addresses, because duplicates may make the lookup return another
        // entry. Likewise, with equal entries at 1 and 3, asking for the one at 3 may give 1 but
        // never a later index.
        Check(byName && byName->SceneName == level->SceneName);
        const int index = levels.IndexFromLevelData(*level);
        Check(index >= 0 && index <= i);
    }
    // Without a transition manager the loaders move the index at most and load nothing.
    levels.LoadNextLevelOrLevelSelect(count % 2 == 0);
    levels.LoadPreviousLevel();
    levels.MarkCurrentLevelCompleted();
    Check(levels.LevelExist(levels.CurrentLevelIndex()) == (levels.CurrentLevel() != nullptr));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Set before the engine is constructed, so its start is silent too.
    static const bool quiet = (Log::SetSink([](Log::Level, std::string_view) {}), true);
    static Engine engine;
    (void)quiet;
    // With exceptions off, malformed text gives a discarded value, which is not an object and ends
    // the run below.
    const Json fields = Json::parse(std::string_view(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (!fields.is_object()) return 0;

    // Stays open while the component is added and its fields are read, and is closed before the
    // catalogue is used.
    std::optional<ActivationBatch> batch(std::in_place);
    GameObject& object = GameObject::Create("LevelCatalogue");
    LevelManager& levels = object.AddComponent<LevelManager>();
    FieldSource source{&fields, "LevelCatalogue.json", "", {}, nullptr};
    JsonFieldReader(source).Read([&](FieldVisitor& visitor) { levels.Visit(visitor); });
    batch.reset();

    Exercise(levels);
    Object::Destroy(object);
    // The engine lives on between inputs, so the destroyed object is cleared now instead of piling
    // up.
    engine.ProcessDestroys();
    return 0;
}
