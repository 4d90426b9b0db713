#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/solver/SolverStep.h"

namespace jorvel {

class Engine;
class PlayerMovementManager;

// One level played in-process through the real game: steps go in as the same input actions a
// player or the headless runner would give, and every step is followed by a settle.
class LevelPlay {
public:
    enum class Outcome { Settled, Goal, Unsettled };

    // `frame` is the time step of every frame played; the search may take longer ones than a player.
    explicit LevelPlay(std::string scene, double frame = kFrame);
    ~LevelPlay();

    // Loads the level afresh, runs its first frames and passes an opening walkthrough, whose runner
    // lines are appended to `script` when given; false if it did not load.
    bool Restart(std::vector<std::string>* script = nullptr);
    // Performs the step and waits until the level is at rest or the goal has the player. The runner
    // lines that perform it are appended to `script` when given.
    Outcome Perform(const SolverStep& step, std::vector<std::string>* script = nullptr);
    Outcome Undo();
    // Restarts and plays the path; Goal if its last step finished the level.
    Outcome Replay(const SolverPath& path, std::vector<std::string>* script = nullptr);

    // The steps worth trying now: every direction of the view, and the switches the level offers.
    std::vector<SolverStep> Choices() const;
    std::string Key() const;
    std::size_t UndoDepth() const;
    int PlayerCount() const;
    // The world direction of a camera-relative move in the current view: "+x", "-y", ...
    std::string WorldDirection(const std::string& direction) const;

    static constexpr double kFrame = 1.0 / 60.0;
    bool HasGoal() const;
    long long FramesPlayed() const { return frames_; }

private:
    Outcome Settle();
    void PassWalkthrough(std::vector<std::string>* script);
    void Send(const std::string& line);
    bool GoalReached() const;
    std::vector<std::string> KeysFor(const SolverStep& step) const;
    PlayerMovementManager* FocusedMovement() const;

    std::string scene_;
    double frame_;
    long long frames_ = 0;
    std::string dataFolder_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace jorvel
