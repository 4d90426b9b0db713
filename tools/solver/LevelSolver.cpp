#include "tools/solver/LevelSolver.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <queue>
#include <utility>

#include "tools/solver/LevelPlay.h"

namespace jorvel {

namespace {

// Fewest slides first, then fewest steps of any kind.
using Cost = std::pair<int, int>;
constexpr Cost kUnreached{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};

Cost Plus(Cost cost, const SolverStep& step) { return {cost.first + (step.IsMove() ? 1 : 0), cost.second + 1}; }

SolverStep Inverse(const SolverStep& step) {
    if (step.kind == SolverStep::Kind::RotateLeft) return {SolverStep::Kind::RotateRight, {}};
    if (step.kind == SolverStep::Kind::RotateRight) return {SolverStep::Kind::RotateLeft, {}};
    return step;
}

}  // namespace

LevelSolver::LevelSolver(std::string level, double searchFrame, std::size_t maxStates, std::string sceneFile)
    : level_(std::move(level)), sceneFile_(std::move(sceneFile)), searchFrame_(searchFrame), maxStates_(maxStates) {}

int LevelSolver::StateOf(const std::string& key, bool& isNew) {
    auto [it, inserted] = index_.emplace(key, static_cast<int>(states_.size()));
    isNew = inserted;
    if (inserted) states_.push_back({key, {}});
    return it->second;
}

SolverReport LevelSolver::Solve() {
    const auto start = std::chrono::steady_clock::now();
    SolverReport report;
    report.level = level_;
    {
        LevelPlay play(level_, searchFrame_, sceneFile_);
        if (play.Restart()) {
            bool isNew = false;
            SolverPath path;
            Explore(play, StateOf(play.Key(), isNew), path);
            TryGoalSteps(play);
            Analyse(report);
        }
        report.frames = play.FramesPlayed();
    }
    // The proof is a replay at the frame rate of the game and the runner, on an engine of its own.
    if (report.solved) {
        LevelPlay proof(level_, LevelPlay::kFrame, sceneFile_);
        report.verified = proof.Replay(report.solution, &report.script) == LevelPlay::Outcome::Goal;
    }
    // Where undo does not put the level back exactly, the state graph can miss a shorter way: a
    // search cut below par looks again, and what the game itself finishes replaces the solution.
    while (report.verified && lost_ && report.par > 0) {
        std::optional<SolverPath> shorter = LevelSolver(level_, searchFrame_, maxStates_, sceneFile_).GoalWithin(report.par - 1);
        if (!shorter) break;
        std::vector<std::string> script;
        if (LevelPlay(level_, LevelPlay::kFrame, sceneFile_).Replay(*shorter, &script) != LevelPlay::Outcome::Goal) break;
        report.solution = *shorter;
        report.script = script;
        report.par = static_cast<int>(std::count_if(shorter->begin(), shorter->end(), [](const SolverStep& step) { return step.IsMove(); }));
    }
    report.complete = !cutOff_;
    report.drifted = lost_;
    report.restarts = restarts_;
    report.unsettled = unsettled_;
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return report;
}

void LevelSolver::Explore(LevelPlay& play, int state, SolverPath& path) {
    for (const SolverStep& step : play.Choices()) {
        const std::size_t undoDepth = play.UndoDepth();
        const std::string hint = step.IsMove() ? play.WorldDirection(step.direction) : step.Name();
        // The goal ends the level and takes the undo history with it: such a step is tried once the
        // whole level is known, when the way back to its state is short.
        if (step.IsMove() && play.LandsOnGoal(step.direction)) {
            goalSteps_.push_back({state, {step, hint, kGoal}, path});
            continue;
        }
        const LevelPlay::Outcome outcome = play.Perform(step);
        if (outcome == LevelPlay::Outcome::Goal) {
            states_[state].edges.push_back({step, hint, kGoal});
            if (!ReturnTo(play, state, step, undoDepth, path)) return;
            continue;
        }
        // A block sent flying into the void never comes to rest: no state a player could plan from.
        if (outcome == LevelPlay::Outcome::Unsettled) {
            ++unsettled_;
            if (!ReturnTo(play, state, step, undoDepth, path)) return;
            continue;
        }
        const std::string key = play.Key();
        if (key == states_[state].key) continue;
        bool isNew = false;
        const int target = StateOf(key, isNew);
        states_[state].edges.push_back({step, hint, target});
        if (isNew && states_.size() < maxStates_) {
            path.push_back(step);
            Explore(play, target, path);
            path.pop_back();
        } else if (isNew) {
            cutOff_ = true;
        }
        // The level could not be put back here: this state's other steps stay unexplored, the
        // search goes on from the states before it.
        if (!ReturnTo(play, state, step, undoDepth, path)) return;
    }
}

void LevelSolver::TryGoalSteps(LevelPlay& play) {
    // Exploring from a step that missed the goal after all can find more of them: go by index.
    for (std::size_t i = 0; i < goalSteps_.size(); ++i) {
        const auto [state, edge, searchPath] = goalSteps_[i];
        ++restarts_;
        SolverPath path = ShortestKnownPath(state);
        play.Replay(path);
        if (play.Key() != states_[state].key) {
            path = searchPath;
            play.Replay(path);
        }
        if (play.Key() != states_[state].key) {
            lost_ = true;
            continue;
        }
        const LevelPlay::Outcome outcome = play.Perform(edge.step);
        if (outcome == LevelPlay::Outcome::Goal) {
            states_[state].edges.push_back(edge);
            continue;
        }
        if (outcome == LevelPlay::Outcome::Unsettled) {
            ++unsettled_;
            continue;
        }
        const std::string key = play.Key();
        if (key == states_[state].key) continue;
        bool isNew = false;
        const int target = StateOf(key, isNew);
        states_[state].edges.push_back({edge.step, edge.hint, target});
        if (isNew && states_.size() < maxStates_) {
            path.push_back(edge.step);
            Explore(play, target, path);
        } else if (isNew) {
            cutOff_ = true;
        }
    }
}

std::optional<SolverPath> LevelSolver::GoalWithin(int slides) {
    LevelPlay play(level_, searchFrame_, sceneFile_);
    if (slides < 0 || !play.Restart()) return std::nullopt;
    bool isNew = false;
    SolverPath path;
    const int start = StateOf(play.Key(), isNew);
    slidesLeftAt_.assign(states_.size(), -1);
    slidesLeftAt_[start] = slides;
    if (!ExploreWithin(play, start, path, slides)) return std::nullopt;
    return path;
}

bool LevelSolver::ExploreWithin(LevelPlay& play, int state, SolverPath& path, int slidesLeft) {
    for (const SolverStep& step : play.Choices()) {
        if (step.IsMove() && slidesLeft == 0) continue;
        const std::size_t undoDepth = play.UndoDepth();
        const LevelPlay::Outcome outcome = play.Perform(step);
        if (outcome == LevelPlay::Outcome::Goal) {
            path.push_back(step);
            return true;
        }
        const int left = slidesLeft - (step.IsMove() ? 1 : 0);
        const std::string key = play.Key();
        if (outcome == LevelPlay::Outcome::Settled && key != states_[state].key) {
            bool isNew = false;
            const int target = StateOf(key, isNew);
            if (isNew) slidesLeftAt_.push_back(-1);
            states_[state].edges.push_back({step, {}, target});
            // A state seen before is worth another look only with more slides to spare than then.
            if (slidesLeftAt_[target] < left) {
                slidesLeftAt_[target] = left;
                path.push_back(step);
                if (ExploreWithin(play, target, path, left)) return true;
                path.pop_back();
            }
        }
        if (!ReturnTo(play, state, step, undoDepth, path)) return false;
    }
    return false;
}

bool LevelSolver::ReturnTo(LevelPlay& play, int state, const SolverStep& taken, std::size_t undoDepth,
                           const SolverPath& path) {
    if (play.Key() == states_[state].key) return true;
    if (taken.IsMove()) {
        if (play.UndoDepth() > undoDepth) play.Undo();
    } else {
        const int times = taken.kind == SolverStep::Kind::SwitchPlayer ? play.PlayerCount() - 1 : 1;
        for (int i = 0; i < times; ++i) play.Perform(Inverse(taken));
    }
    if (play.Key() == states_[state].key) return true;
    // Undo does not always put everything back as it was (or the goal ended the level): load afresh.
    // The way the search came is as long as its depth; the shortest way known is far cheaper to play.
    ++restarts_;
    const SolverPath shortest = ShortestKnownPath(state);
    play.Replay(shortest);
    if (play.Key() == states_[state].key) return true;
    if (shortest != path) {
        play.Replay(path);
        if (play.Key() == states_[state].key) return true;
    }
    lost_ = true;
    return false;
}

SolverPath LevelSolver::ShortestKnownPath(int state) const {
    // Breadth first over the steps seen so far, from the start.
    std::vector<const Edge*> via(states_.size(), nullptr);
    std::vector<int> from(states_.size(), -1);
    std::vector<int> frontier{0};
    from[0] = 0;
    for (std::size_t next = 0; next < frontier.size() && from[state] < 0; ++next)
        for (const Edge& edge : states_[frontier[next]].edges)
            if (edge.target != kGoal && from[edge.target] < 0) {
                from[edge.target] = frontier[next];
                via[edge.target] = &edge;
                frontier.push_back(edge.target);
            }
    SolverPath path;
    for (int s = state; s != 0 && from[s] >= 0; s = from[s]) path.push_back(via[s]->step);
    std::reverse(path.begin(), path.end());
    return path;
}

void LevelSolver::Analyse(SolverReport& report) const {
    const std::size_t count = states_.size();
    report.states = count;
    // Costs to the goal, found backwards from every step that reaches it.
    std::vector<std::vector<std::pair<int, const Edge*>>> incoming(count);
    std::vector<Cost> toGoal(count, kUnreached);
    using Entry = std::pair<Cost, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    for (std::size_t s = 0; s < count; ++s)
        for (const Edge& edge : states_[s].edges) {
            if (edge.target == kGoal) {
                Cost cost = Plus({0, 0}, edge.step);
                if (cost < toGoal[s]) {
                    toGoal[s] = cost;
                    open.push({cost, static_cast<int>(s)});
                }
            } else {
                incoming[edge.target].push_back({static_cast<int>(s), &edge});
            }
        }
    while (!open.empty()) {
        auto [cost, s] = open.top();
        open.pop();
        if (cost != toGoal[s]) continue;
        for (auto [from, edge] : incoming[s]) {
            Cost through = Plus(cost, edge->step);
            if (through < toGoal[from]) {
                toGoal[from] = through;
                open.push({through, from});
            }
        }
    }
    // The best first step of every state that can still make it, in exploration order of equals.
    std::vector<const Edge*> best(count, nullptr);
    for (std::size_t s = 0; s < count; ++s) {
        if (toGoal[s] == kUnreached) {
            ++report.deadEnds;
            report.hints[states_[s].key] = "Undo";
            continue;
        }
        for (const Edge& edge : states_[s].edges) {
            Cost rest = edge.target == kGoal ? Cost{0, 0} : toGoal[edge.target];
            if (rest == kUnreached) continue;
            if (Plus(rest, edge.step) == toGoal[s]) {
                best[s] = &edge;
                break;
            }
        }
        report.hints[states_[s].key] = best[s]->hint;
    }
    if (count == 0 || toGoal[0] == kUnreached) return;
    report.solved = true;
    for (int s = 0; s != kGoal;) {
        report.solution.push_back(best[s]->step);
        s = best[s]->target;
    }
    report.par = toGoal[0].first;
}

}  // namespace jorvel
