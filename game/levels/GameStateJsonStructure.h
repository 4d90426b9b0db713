#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/levels/GameProfile.h"
#include "game/levels/GameState.h"

namespace jorvel {

class FieldVisitor;

// The save file's text: the active profile's number and the four profiles, keys in this order.
struct GameStateJsonStructure {
    // Kept as read, in or out of range.
    GameState::Profiles LastUsedGameProfile = GameState::Profiles::ProfileOne;
    GameProfile ProfileOne;
    GameProfile ProfileTwo;
    GameProfile ProfileThree;
    GameProfile ProfileFour;

    // Nothing when the text is not a JSON object (reported, naming the file by its label). Missing or
    // mistyped keys keep a new profile's defaults, each reported with its JSON path.
    static std::optional<GameStateJsonStructure> Parse(std::string_view text, const std::string& label);
    // Indented; always the complete layout.
    std::string ToText();

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
