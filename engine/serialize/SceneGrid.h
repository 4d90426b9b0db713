#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/serialize/Json.h"

namespace jorvel {

// A scene's "grid": one prefab per character. Layer keys are heights (y); a layer's first row is the one
// with the largest z and characters run towards larger x; '.' and ' ' are empty.
class SceneGrid {
public:
    struct LegendEntry {
        std::string prefab;
        std::string prefabPath;  // where the prefab is named, for reports
        std::string name;        // empty: the prefab's own
        const Json* overrides = nullptr;
        std::string overridesPath;
    };
    struct Cell {
        const LegendEntry* entry;
        Vector3 position;
    };

    // Faults (bad keys, rows or characters) are reported and their cells left out.
    SceneGrid(const Json& grid, const std::string& file, const std::string& path);
    SceneGrid(const SceneGrid&) = delete;
    SceneGrid& operator=(const SceneGrid&) = delete;

    const std::vector<Cell>& cells() const { return cells_; }

private:
    void ReadLegend(const Json& legend, const std::string& path);
    void ReadLayers(const Json& layers, const std::string& path);

    const std::string& file_;
    Vector3 origin_;
    std::map<char, LegendEntry> legend_;
    std::vector<Cell> cells_;
};

}  // namespace jorvel
