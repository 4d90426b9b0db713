/*
 * Reads the level catalogue into a flat list of entries and gives the words for their world
 * numbers.
 */
#include "tools/solver/SolverCatalogue.h"

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

namespace jorvel {

std::vector<SolverCatalogue::Entry> SolverCatalogue::Levels() {
    std::vector<Entry> entries;
    std::ifstream in(JORVEL_CONTENT_DIR "/prefabs/LevelCatalogue.json");
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    // A file that did not open also ends here, since parsing its stream fails, and the list comes
    // back empty.
    if (json.is_discarded()) return entries;
    std::set<std::string> listed;
    for (const auto& component : json.value("components", nlohmann::json::array()))
        for (const char* list : {"_levels", "_demoLevels"})
            for (const auto& level : component.value(list, nlohmann::json::array())) {
                // The demo list repeats main levels: the first listing stands for the scene.
                std::string scene = level.value("SceneName", "");
                // The set takes a copy, so scene can still be moved into the entry afterwards.
                if (listed.insert(scene).second)
                    entries.push_back({std::move(scene), level.value("WorldTypeItExistIn", 1), level.value("IsChallenge", false)});
            }
    return entries;
}

const char* SolverCatalogue::WorldName(int world) {
    static const char* kNames[] = {"Other", "Mountain", "Forest", "Desert", "Ascend", "Descend"};
    // The bound must grow with the table: 5 is its last index.
    return world >= 0 && world <= 5 ? kNames[world] : "?";
}

}  // namespace jorvel
