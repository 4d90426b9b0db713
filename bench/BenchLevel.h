#pragma once

// The benchmarks' 500-block level, built from the shipped prefabs.
#include <string>

#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/Prefab.h"
#include "game/core/PlayerMovementManager.h"

namespace jorvel::bench {

inline void Place(const char* prefab, Vector3 position) {
    Instantiate(*Assets::Load<Prefab>(std::string("prefabs/") + prefab), position, Quaternion::identity());
}

// A 20 x 20 floor, a wall ring around it and a few breakable and pushable blocks off the player's
// lane, 500 blocks in all; the player stands at the lane's west end, free to slide along x.
inline PlayerMovementManager& BuildFloorLevel() {
    constexpr int kSide = 20;
    ActivationBatch batch;
    Place("LevelSystems", {});
    Place("CameraRig", {kSide / 2.0f, 0.5f, kSide / 2.0f});
    int blocks = 0;
    for (int x = 0; x < kSide; ++x)
        for (int z = 0; z < kSide; ++z, ++blocks) Place("Block", {float(x), -1, float(z)});
    for (int i = 0; i < kSide; ++i, blocks += 4) {
        Place("Block", {-1, 0, float(i)});
        Place("Block", {float(kSide), 0, float(i)});
        Place("Block", {float(i), 0, -1});
        Place("Block", {float(i), 0, float(kSide)});
    }
    for (int i = 0; blocks < 500; ++i, ++blocks)
        Place(i % 2 ? "BreakableBlock" : "MoveableBlock", {float(i % kSide), 2.0f + float(i / kSide), float(3 + (i * 7) % 14)});
    GameObject& player =
        Instantiate(*Assets::Load<Prefab>("prefabs/Player"), Vector3{0, 0, kSide / 2.0f}, Quaternion::identity());
    return *player.GetComponent<PlayerMovementManager>();
}

}  // namespace jorvel::bench
