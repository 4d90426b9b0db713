#pragma once

#include <string>

#include "game/levels/AudioSettings.h"
#include "game/levels/GameProgress.h"

namespace jorvel {

class FieldVisitor;

// One of the four save slots.
struct GameProfile {
    jorvel::AudioSettings AudioSettings;
    jorvel::GameProgress GameProgress;
    // Scene name of the level last started from the catalogue.
    std::string LastPlayedLevel;

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
