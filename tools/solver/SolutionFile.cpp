#include "tools/solver/SolutionFile.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace jorvel {

std::string SolutionFile::Text(const SolverReport& report) {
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

}  // namespace jorvel
