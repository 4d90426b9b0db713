#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "tools/solver/SolverStep.h"

namespace jorvel {

class Engine;
class BlockDestroyer;
class PlayerMovementManager;
class Moveable;

// One level played in-process through the real game: steps go in as the same input actions a
// player or the headless runner would give, and every step is followed by a settle.
class LevelPlay {
public:
    enum class Outcome { Settled, Goal, Unsettled };

    // `restFrame` is the time step of frames in which no body slides (bounces, camera turns, water);
    // slides always play at the game's own frame rate. The search may rest in longer frames.
    // `sceneFile`, when given, is a scene file outside the content folder, loaded under `scene`.
    explicit LevelPlay(std::string scene, double restFrame = kFrame, std::string sceneFile = {});
    ~LevelPlay();

    // Loads the level afresh, runs its first frame and whatever must be played before its first
    // move; false if it did not load or never came to rest. Those runner lines go to `script`.
    bool Restart(std::vector<std::string>* script = nullptr);
    // Performs the step and waits until the level is at rest or the goal has the player. The runner
    // lines that perform it are appended to `script` when given.
    Outcome Perform(const SolverStep& step, std::vector<std::string>* script = nullptr);
    Outcome Undo();
    // Restarts and plays the path; Goal if its last step finished the level.
    Outcome Replay(const SolverPath& path, std::vector<std::string>* script = nullptr);

    // The steps worth trying now: every direction of the view, and the switches the level offers.
    std::vector<SolverStep> Choices() const;
    // The focused player's slide that way would stop against a goal block, as the game sees it now.
    bool LandsOnGoal(const std::string& direction) const;
    std::string Key() const;
    std::size_t UndoDepth() const;
    int PlayerCount() const;
    // The world direction of a camera-relative move in the current view: "+x", "-y", ...
    std::string WorldDirection(const std::string& direction) const;

    static constexpr double kFrame = 1.0 / 60.0;
    long long FramesPlayed() const { return frames_; }

private:
    Outcome Settle();
    Outcome PlayPrelude(std::vector<std::string>* script = nullptr);
    // One runner line: "action NAME [x [y]]" or "step SECONDS".
    void PlayLine(const std::string& line);
    bool GoalReached() const;
    bool AnyBodySliding() const;
    std::vector<std::string> KeysFor(const SolverStep& step) const;
    PlayerMovementManager* FocusedMovement() const;

    std::string scene_;
    double restFrame_;
    std::string sceneFile_;
    long long frames_ = 0;
    std::unique_ptr<Engine> engine_;
    // The goals' destroyers, found once per load: looking them up every frame would cost more than the frame.
    std::vector<Ref<BlockDestroyer>> goals_;
    std::vector<Ref<Moveable>> bodies_;
};

}  // namespace jorvel
