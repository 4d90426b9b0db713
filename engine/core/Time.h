#pragma once

namespace jorvel {

// The current Engine's clocks. Inside FixedUpdate, deltaTime is the fixed step.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float time();
    static float unscaledTime();
    static float fixedDeltaTime();
    static float fixedTime();
    static float realtimeSinceStartup();
    static float timeSinceLevelLoad();
    static long long frameCount();
    // Seconds from the engine's time source; for effect timings measured against the wall.
    static double WallClock();
};

// The per-Engine state behind Time.
struct TimeState {
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double timeScale = 1.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0.0;
    double startup = 0.0;
    double levelLoadTime = 0.0;
    long long frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace jorvel
