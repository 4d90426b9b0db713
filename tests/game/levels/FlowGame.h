#pragma once

#include "engine/serialize/Asset.h"
#include "tests/game/GameRun.h"

namespace jorvel::test {

// A run of the game on the flow fixtures: small scenes that each spawn the persistent manager, and a
// test catalogue of LevelA..LevelD (LevelD in the Forest) and an entry whose scene is not built.
class FlowGame : public GameRun {
public:
    FlowGame() { Assets::AddContentFolder(JORVEL_FIXTURES_DIR "/flow"); }
};

}  // namespace jorvel::test
