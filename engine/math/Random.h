#pragma once

#include "engine/math/RandomGenerator.h"

namespace jorvel {

// The process-wide random stream. Main thread only; Engine creation resets it so that runs
// with the same seed draw the same numbers.
struct Random {
    static void InitState(int seed);
    static void Reset(int seed = 0) { InitState(seed); }

    static float value();
    // Both ends included.
    static float Range(float min, float max);
    // max excluded.
    static int Range(int min, int max);
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();

private:
    static RandomGenerator& generator();
};

}  // namespace jorvel
