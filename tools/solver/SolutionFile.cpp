/*
 * Turns a solver report into JSON text, and such text back into a par and steps. Write stores what
 * Text builds at the path PathFor gives, and Read fetches the raw text from that same path. Parse
 * takes only par and steps from it; the other keys are ignored.
 */
#include "tools/solver/SolutionFile.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace jorvel {

std::string SolutionFile::Text(const SolverReport& report) {
    // The ordered type keeps keys in the order assigned here; plain json would sort them by name.
    nlohmann::ordered_json json;
    json["level"] = report.level;
    json["par"] = report.par;
    nlohmann::json steps = nlohmann::json::array();
    for (const SolverStep& step : report.solution) steps.push_back(step.Name());
    json["steps"] = steps;
    json["states"] = report.states;
    json["deadEnds"] = report.deadEnds;
    json["script"] = report.script;
    json["hints"] = report.hints;
    return json.dump(1) + "\n";
}

std::string SolutionFile::PathFor(const std::string& folder, const std::string& level) {
    return folder + "/" + level + ".json";
}

bool SolutionFile::Write(const std::string& folder, const SolverReport& report) {
    std::ofstream out(PathFor(folder, report.level), std::ios::binary);
    out << Text(report);
    return static_cast<bool>(out);
}

std::optional<std::string> SolutionFile::Read(const std::string& folder, const std::string& level) {
    std::ifstream in(PathFor(folder, level), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<SolutionFile::Stored> SolutionFile::Parse(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which the is_object test turns
    // away.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("par") || !json["par"].is_number_integer() || !json.contains("steps") ||
        !json["steps"].is_array())
        return std::nullopt;
    Stored stored;
    stored.par = json["par"].get<int>();
    for (const auto& name : json["steps"]) {
        std::optional<SolverStep> step = name.is_string() ? SolverStep::FromName(name.get<std::string>()) : std::nullopt;
        // One entry that is no string or no known step name rejects the whole text, so a shortened
        // path never comes back.
        if (!step) return std::nullopt;
        stored.steps.push_back(*step);
    }
    return stored;
}

}  // namespace jorvel
