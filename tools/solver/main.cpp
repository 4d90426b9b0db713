// solver [--write] [--check] [--solutions DIR] [--frame SECONDS] [--max-states N] [LEVEL|FILE.json...]
// Solves the named levels (all levels of the catalogue when none are named) and prints a table; a
// level named here also gets the runner lines of its solution. A scene file is solved under its file
// name. --write stores each solution in the solutions folder. --check solves nothing: it fails when a
// stored solution is missing, no longer finishes its level, or a way with fewer slides appears.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneSystem.h"
#include "tools/solver/LevelPlay.h"
#include "tools/solver/LevelSolver.h"
#include "tools/solver/SolutionFile.h"
#include "tools/solver/SolverCatalogue.h"

namespace {

using namespace jorvel;

using CatalogueEntry = SolverCatalogue::Entry;

// The stored solution, replayed through the game, still finishes the level, and no way with fewer
// slides does: empty when so, else what is wrong. Cheaper than a solve: the search stops below par.
std::string CheckStored(const std::string& folder, const std::string& level, const std::string& file, double frame) {
    std::optional<std::string> text = SolutionFile::Read(folder, level);
    if (!text) return "no stored solution";
    std::optional<SolutionFile::Stored> stored = SolutionFile::Parse(*text);
    if (!stored) return "stored solution unreadable";
    {
        // One engine at a time: the proof's goes before the search's comes.
        LevelPlay proof(level, LevelPlay::kFrame, file);
        if (proof.Replay(stored->steps) != LevelPlay::Outcome::Goal) return "the stored solution no longer finishes the level";
    }
    std::optional<SolverPath> shorter = LevelSolver(level, frame, 20000, file).GoalWithin(stored->par - 1);
    // The search rests in long frames: only what the game itself finishes counts.
    if (shorter && LevelPlay(level, LevelPlay::kFrame, file).Replay(*shorter) == LevelPlay::Outcome::Goal) {
        std::string steps;
        for (const SolverStep& step : *shorter) steps += " " + step.Name();
        return "a shorter solution than the stored one:" + steps;
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    bool write = false, check = false;
    double frame = 0.1;
    std::size_t maxStates = 20000;
    std::string folder = JORVEL_SOLUTIONS_DIR;
    std::vector<std::string> named;
    std::map<std::string, std::string> files;  // level name -> scene file outside the content folder
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--write") write = true;
        else if (argument == "--check") check = true;
        else if (argument == "--solutions" && i + 1 < argc) folder = argv[++i];
        else if (argument == "--frame" && i + 1 < argc) frame = std::stod(argv[++i]);
        else if (argument == "--max-states" && i + 1 < argc) maxStates = std::stoul(argv[++i]);
        else if (!argument.empty() && argument[0] == '-') {
            std::fprintf(stderr, "usage: solver [--write] [--check] [--solutions DIR] [--frame SECONDS] [--max-states N] "
                                 "[LEVEL|FILE.json...]\n");
            return 2;
        } else named.push_back(argument);
    }
    std::vector<CatalogueEntry> levels = SolverCatalogue::Levels();
    if (!named.empty()) {
        std::vector<CatalogueEntry> chosen;
        for (const std::string& argument : named) {
            std::string name = argument;
            if (std::filesystem::path(argument).extension() == ".json") {
                name = std::filesystem::path(argument).stem().string();
                if (!std::filesystem::is_regular_file(argument) || !SceneSystem::IsValidSceneName(name)) {
                    std::fprintf(stderr, "solver: %s is no scene file with a usable name\n", argument.c_str());
                    return 2;
                }
                files[name] = argument;
            }
            CatalogueEntry entry{name, 0, false};
            for (const CatalogueEntry& known : levels)
                if (known.scene == name) entry = known;
            chosen.push_back(entry);
        }
        levels = chosen;
    }

    // The search plays thousands of moves: their log lines would bury the table.
    Log::Sink previous = Log::SetSink([](Log::Level, std::string_view) {});
    int failures = 0;
    double total = 0.0;
    if (!check)
        std::printf("%-26s %-9s %-9s %4s %5s %7s %9s %8s %9s  %s\n", "level", "world", "kind", "par", "steps", "states",
                    "dead ends", "seconds", "frames", "result");
    for (const CatalogueEntry& level : levels) {
        if (check) {
            const auto start = std::chrono::steady_clock::now();
            const std::string fault = CheckStored(folder, level.scene, files[level.scene], frame);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            total += seconds;
            failures += fault.empty() ? 0 : 1;
            std::printf("%-26s %-9s %-9s %8.2f s  %s\n", level.scene.c_str(), SolverCatalogue::WorldName(level.world),
                        level.challenge ? "challenge" : "normal", seconds, fault.empty() ? "stored solution holds" : fault.c_str());
            std::fflush(stdout);
            continue;
        }
        SolverReport report = LevelSolver(level.scene, frame, maxStates, files[level.scene]).Solve();
        total += report.seconds;
        std::string result = !report.solved     ? "NO SOLUTION"
                             : !report.verified ? "SOLUTION DOES NOT REPLAY"
                             : !report.complete ? "solved, search cut off"
                             : report.drifted   ? "solved, some states drift on replay"
                                                : "solved";
        bool failed = !report.solved || !report.verified;
        if (write && report.solved && report.verified && !SolutionFile::Write(folder, report))
            result = "cannot write " + SolutionFile::PathFor(folder, level.scene), failed = true;
        failures += failed ? 1 : 0;
        std::printf("%-26s %-9s %-9s %4d %5zu %7zu %9zu %8.2f %9lld  %s\n", level.scene.c_str(), SolverCatalogue::WorldName(level.world),
                    level.challenge ? "challenge" : "normal", report.par, report.solution.size(), report.states,
                    report.deadEnds, report.seconds, report.frames, result.c_str());
        // A level named on the command line is being worked on: show how it is solved.
        if (!named.empty())
            for (const std::string& line : report.script) std::printf("    %s\n", line.c_str());
        std::fflush(stdout);
    }
    std::printf("total %.2f s\n", total);
    Log::SetSink(previous);
    if (failures > 0) std::fprintf(stderr, "solver: %d level(s) failed; after a review, rerun with --write\n", failures);
    return failures == 0 ? 0 : 1;
}
