#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "game/levels/GameState.h"
#include "game/levels/LevelManager.h"
#include "game/levels/SceneTransitionManager.h"

namespace jorvel::test {

// A run of the game at a fixed frame rate, keeping what it logs; the scene fixtures build on it.
class GameRun {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    using TransitionEvent = SceneTransitionManager::TransitionEvent;

    GameRun() {
        previous_ = Log::SetSink([this](Log::Level level, std::string_view text) {
            (level == Log::Level::Error ? errors : infos).emplace_back(text);
        });
    }
    ~GameRun() { Log::SetSink(previous_); }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Loads at once and runs the first frame.
    bool Load(const std::string& scene) {
        const bool loaded = engine.scenes().LoadNow(scene);
        Step();
        return loaded;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(kFrame);
    }
    void Advance(double seconds) { engine.Advance(seconds, 1.0 / kFrame); }
    // Steps until no transition runs any more and the new scene has had its first frame.
    void FinishTransition(double maxSeconds = 10.0) {
        for (double t = 0.0; t < maxSeconds && Transitions().IsCurrentlyTransitioning(); t += kFrame) Step();
        Step();
    }

    static std::string ActiveScene() { return SceneManager::GetActiveScene().name(); }
    static LevelManager& Levels() { return *LevelManager::Instance(); }
    static SceneTransitionManager& Transitions() { return *FindObjectOfType<SceneTransitionManager>(); }
    static GameProgress& Progress() { return GameState::Instance().ActiveProfile().GameProgress; }

    bool LoggedError(const std::string& part) const {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(part) != std::string::npos; });
    }

    Engine engine;
    std::vector<std::string> errors;
    std::vector<std::string> infos;

private:
    Log::Sink previous_;
};

}  // namespace jorvel::test
