#include "game/levels/GameStateJsonStructure.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/serialize/JsonFieldReader.h"
#include "engine/serialize/JsonFieldWriter.h"

namespace jorvel {

namespace {

// A list entry of the wrong type is read as an empty text; it names no level, lock or secret.
void DropEmptyEntries(GameProgress& progress) {
    for (auto* list : {&progress.CompletedLevelsSceneName, &progress.LevelLockBlocksOpenedIDs,
                       &progress.LevelLockBlocksHaveBeenLookedAtIDs, &progress.SecretBlocksFoundIDs})
        std::erase(*list, std::string());
}

}  // namespace

std::optional<GameStateJsonStructure> GameStateJsonStructure::Parse(std::string_view text, const std::string& label) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& error) {
        Log::Error(label + ": not readable as JSON (at byte " + std::to_string(error.byte) + ")");
        return std::nullopt;
    } catch (const Json::exception&) {
        // A number too large for any type ends the parse with another kind of exception.
        Log::Error(label + ": not readable as JSON (a number out of range)");
        return std::nullopt;
    }
    if (!json.is_object()) {
        Log::Error(label + ": expected an object");
        return std::nullopt;
    }
    GameStateJsonStructure structure;
    FieldSource source{&json, label, "", {}, nullptr};
    JsonFieldReader(source).Read([&](FieldVisitor& visitor) { structure.Visit(visitor); });
    for (GameProfile* profile :
         {&structure.ProfileOne, &structure.ProfileTwo, &structure.ProfileThree, &structure.ProfileFour})
        DropEmptyEntries(profile->GameProgress);
    return structure;
}

std::string GameStateJsonStructure::ToText() {
    Json json;
    JsonFieldWriter writer(json);
    Visit(writer);
    // Texts that are not UTF-8 (from nowhere the game knows of) must not stop the save.
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

void GameStateJsonStructure::Visit(FieldVisitor& visitor) {
    visitor.Field("LastUsedGameProfile", LastUsedGameProfile);
    visitor.Field("ProfileOne", ProfileOne);
    visitor.Field("ProfileTwo", ProfileTwo);
    visitor.Field("ProfileThree", ProfileThree);
    visitor.Field("ProfileFour", ProfileFour);
}

}  // namespace jorvel
