// solver [--write] [--check] [--solutions DIR] [--frame SECONDS] [LEVEL...]
// Solves the named levels (all levels of the catalogue when none are named) and prints a table.
// --write stores each solution in the solutions folder; --check fails when a stored solution is
// missing, no longer the shortest, or out of date.
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "tools/solver/LevelSolver.h"
#include "tools/solver/SolutionFile.h"
#include "tools/solver/SolverCatalogue.h"

namespace {

using namespace jorvel;

using CatalogueEntry = SolverCatalogue::Entry;

// The stored par, or -1 when there is no stored solution.
int StoredPar(const std::string& text) {
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    return json.is_discarded() ? -1 : json.value("par", -1);
}

}  // namespace

int main(int argc, char** argv) {
    bool write = false, check = false;
    double frame = 0.1;
    std::string folder = JORVEL_SOLUTIONS_DIR;
    std::vector<std::string> named;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--write") write = true;
        else if (argument == "--check") check = true;
        else if (argument == "--solutions" && i + 1 < argc) folder = argv[++i];
        else if (argument == "--frame" && i + 1 < argc) frame = std::stod(argv[++i]);
        else if (!argument.empty() && argument[0] == '-') {
            std::fprintf(stderr, "usage: solver [--write] [--check] [--solutions DIR] [--frame SECONDS] [LEVEL...]\n");
            return 2;
        } else named.push_back(argument);
    }
    std::vector<CatalogueEntry> levels = SolverCatalogue::Levels();
    if (!named.empty()) {
        std::vector<CatalogueEntry> chosen;
        for (const std::string& name : named) {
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
    std::printf("%-26s %-9s %-9s %4s %5s %7s %9s %8s %9s  %s\n", "level", "world", "kind", "par", "steps", "states",
                "dead ends", "seconds", "frames", "result");
    for (const CatalogueEntry& level : levels) {
        SolverReport report = LevelSolver(level.scene, frame).Solve();
        total += report.seconds;
        std::string result = !report.hasGoal   ? "no goal yet"
                             : !report.solved     ? "NO SOLUTION"
                             : !report.verified ? "SOLUTION DOES NOT REPLAY"
                             : !report.complete ? "solved, search cut off"
                             : report.drifted   ? "solved, some states drift on replay"
                                                : "solved";
        bool failed = report.hasGoal && (!report.solved || !report.verified || !report.complete);
        if (check && !failed && report.hasGoal) {
            std::optional<std::string> stored = SolutionFile::Read(folder, level.scene);
            if (!stored) result = "no stored solution", failed = true;
            else if (StoredPar(*stored) > report.par) result = "a shorter solution than the stored one", failed = true;
            else if (*stored != SolutionFile::Text(report)) result = "stored solution out of date", failed = true;
        }
        if (write && report.solved && report.verified && !SolutionFile::Write(folder, report))
            result = "cannot write " + SolutionFile::PathFor(folder, level.scene), failed = true;
        failures += failed ? 1 : 0;
        std::printf("%-26s %-9s %-9s %4d %5zu %7zu %9zu %8.2f %9lld  %s\n", level.scene.c_str(), SolverCatalogue::WorldName(level.world),
                    level.challenge ? "challenge" : "normal", report.par, report.solution.size(), report.states,
                    report.deadEnds, report.seconds, report.frames, result.c_str());
        std::fflush(stdout);
    }
    std::printf("total %.2f s\n", total);
    Log::SetSink(previous);
    if (check && failures > 0) std::fprintf(stderr, "solver: %d level(s) failed; rerun with --write after a review\n", failures);
    return failures == 0 ? 0 : 1;
}
