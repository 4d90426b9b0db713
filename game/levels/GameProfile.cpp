/*
 * Passes one slot's audio settings, progress and last level to a visitor under fixed names.
 */
#include "game/levels/GameProfile.h"

#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

void GameProfile::Visit(FieldVisitor& visitor) {
    visitor.Field("AudioSettings", AudioSettings);
    visitor.Field("GameProgress", GameProgress);
    visitor.Field("LastPlayedLevel", LastPlayedLevel);
}

}  // namespace jorvel
