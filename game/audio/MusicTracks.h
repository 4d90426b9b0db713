#pragma once

namespace jorvel {

// The game's pieces of music, by the name scenes and story steps ask for them.
enum class MusicTracks { EvinnerligenA = 0, EvinnerligenB = 1, EvinnerligenC = 2, Fruit = 3, Winter = 4, Debug = 5, Herde = 6 };

}  // namespace jorvel
