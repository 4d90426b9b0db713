#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/solver/SolverStep.h"

namespace jorvel {

class LevelPlay;

// What the solver learnt about one level.
struct SolverReport {
    std::string level;
    bool solved = false;
    // The solution, played again from a fresh load through the real game, finished the level.
    bool verified = false;
    bool complete = true;  // every reachable state was explored (not cut off by the state bound)
    // Some state could not be reached again by replaying its path: the level's state holds more than
    // the key sees (timing), so counts and hints are approximate.
    bool drifted = false;
    SolverPath solution;
    std::vector<std::string> script;  // runner lines that play the solution
    int par = 0;                      // slides in the solution
    std::size_t states = 0;
    std::size_t deadEnds = 0;         // states from which the goal cannot be reached without undo
    std::size_t restarts = 0;         // times the search had to reload instead of undoing
    std::size_t unsettled = 0;        // steps after which the level never came to rest
    double seconds = 0.0;
    long long frames = 0;
    // For every state that can still reach the goal, the first step of a shortest way there: a
    // world direction for a slide ("+x"), else the step's name; "Undo" for the dead ends.
    std::map<std::string, std::string> hints;
};

// Explores every state of a level that play can reach, through the real game logic, and finds
// the shortest way to the goal: fewest slides first, then fewest view and player switches.
class LevelSolver {
public:
    // `sceneFile`: a scene file outside the content folder, solved under the name `level`.
    LevelSolver(std::string level, double searchFrame, std::size_t maxStates = 20000, std::string sceneFile = {});
    SolverReport Solve();
    // A way to the goal of no more than `slides` slides, if the search finds one: a search cut at
    // that depth, far cheaper than Solve for checking that a stored par still holds. Not yet proven
    // by a replay at the game's frame rate.
    std::optional<SolverPath> GoalWithin(int slides);

private:
    static constexpr int kGoal = -1;
    struct Edge {
        SolverStep step;
        std::string hint;
        int target;
    };
    struct State {
        std::string key;
        std::vector<Edge> edges;
    };

    void Explore(LevelPlay& play, int state, SolverPath& path);
    // Plays the steps that Explore set aside as landing on the goal, from a fresh load each.
    void TryGoalSteps(LevelPlay& play);
    bool ExploreWithin(LevelPlay& play, int state, SolverPath& path, int slidesLeft);
    // Puts the level back into `state` after `taken`, by undo or else by a replay; false if neither did.
    bool ReturnTo(LevelPlay& play, int state, const SolverStep& taken, std::size_t undoDepth, const SolverPath& path);
    // The fewest steps from the start to `state` along the steps explored so far.
    SolverPath ShortestKnownPath(int state) const;
    int StateOf(const std::string& key, bool& isNew);
    void Analyse(SolverReport& report) const;

    std::string level_;
    std::string sceneFile_;
    double searchFrame_;
    std::size_t maxStates_;
    std::vector<State> states_;
    struct GoalStep {
        int state;
        Edge edge;
        SolverPath searchPath;  // the way the search came to the state
    };
    std::vector<GoalStep> goalSteps_;  // set aside by Explore, not yet played
    std::vector<int> slidesLeftAt_;  // the most slides to spare any visit of a state had (bounded search)
    std::map<std::string, int> index_;
    std::size_t restarts_ = 0;
    std::size_t unsettled_ = 0;
    bool cutOff_ = false;
    bool lost_ = false;
};

}  // namespace jorvel
