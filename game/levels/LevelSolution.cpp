#include "game/levels/LevelSolution.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/serialize/Asset.h"

namespace jorvel {

std::optional<LevelSolution> LevelSolution::Load(const std::string& sceneName) {
    if (sceneName.empty() || sceneName.find_first_of("/\\.") != std::string::npos) return std::nullopt;
    std::ifstream in(Assets::ContentFile("solutions/" + sceneName + ".json"));
    if (!in) return std::nullopt;
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object() || !json.contains("par") || !json["par"].is_number_integer()) return std::nullopt;
    LevelSolution solution;
    solution.par = json["par"].get<int>();
    if (auto hints = json.find("hints"); hints != json.end() && hints->is_object())
        for (const auto& [key, value] : hints->items())
            if (value.is_string()) solution.hints[key] = value.get<std::string>();
    return solution;
}

}  // namespace jorvel
