#include "tools/solver/SolverCatalogue.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace jorvel {

std::vector<SolverCatalogue::Entry> SolverCatalogue::Levels() {
    std::vector<Entry> entries;
    std::ifstream in(JORVEL_CONTENT_DIR "/prefabs/LevelCatalogue.json");
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) return entries;
    for (const auto& component : json.value("components", nlohmann::json::array()))
        for (const char* list : {"_levels", "_demoLevels"})
            for (const auto& level : component.value(list, nlohmann::json::array()))
                entries.push_back({level.value("SceneName", ""), level.value("WorldTypeItExistIn", 1),
                                   level.value("IsChallenge", false)});
    return entries;
}

const char* SolverCatalogue::WorldName(int world) {
    static const char* kNames[] = {"Other", "Mountain", "Forest", "Desert", "Ascend", "Descend"};
    return world >= 0 && world <= 5 ? kNames[world] : "?";
}

}  // namespace jorvel
