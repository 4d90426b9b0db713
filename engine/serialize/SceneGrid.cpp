/*
 * Turns a drawn level, rows of characters at given heights, into a list of cells that each pair a
 * legend entry with a world position. The constructor does all the work: it reads origin and
 * legend, then walks the layers, which need both. Faults are reported and the part concerned is
 * skipped, so the rest of the grid still yields cells. Cells point into legend_, and legend
 * entries point to their overrides inside the JSON, so the legend must stay put and the document
 * must outlive the use of those overrides.
 */
#include "engine/serialize/SceneGrid.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/serialize/ContentReport.h"
#include "engine/serialize/JsonPath.h"
#include "engine/serialize/JsonValues.h"

namespace jorvel {

namespace {

// These characters mean "nothing here" in a row, which is why the legend may not define them.
bool IsEmptyCell(char c) { return c == '.' || c == ' '; }

std::string Quoted(char c) { return std::string("'") + c + "'"; }

bool InsideWorld(float coordinate) { return std::abs(coordinate) <= JsonValues::kWorldExtent; }

}  // namespace

SceneGrid::SceneGrid(const Json& grid, const std::string& file, const std::string& path) : file_(file) {
    if (!grid.is_object()) {
        ContentReport::Error(file_, path, "expected {\"origin\": ..., \"legend\": ..., \"layers\": ...}");
        return;
    }
    // Only remembered during the loop: keys come in file order, and "layers" may stand before the
    // "origin" and "legend" it depends on.
    const Json* layers = nullptr;
    std::string layersPath;
    for (const auto& [key, value] : grid.items()) {
        std::string at = JsonPath::Key(path, key);
        if (key == "origin") {
            // A malformed origin is reported and origin_ keeps its initial value; the layers are
            // still read.
            if (auto origin = JsonValues::ToVector3(value)) origin_ = *origin;
            else ContentReport::Error(file_, at, "expected " + JsonValues::VectorExpectation(3));
        } else if (key == "legend") {
            ReadLegend(value, at);
        } else if (key == "layers") {
            layers = &value;
            layersPath = at;
        } else {
            ContentReport::Error(file_, at, "unknown key");
        }
    }
    if (layers) ReadLayers(*layers, layersPath);
}

void SceneGrid::ReadLegend(const Json& legend, const std::string& path) {
    if (!legend.is_object()) {
        ContentReport::Error(file_, path, "expected an object of character -> prefab");
        return;
    }
    for (const auto& [key, value] : legend.items()) {
        std::string at = JsonPath::Key(path, key);
        // size() counts bytes, so a character outside ASCII, which takes several in UTF-8, is
        // refused too.
        if (key.size() != 1 || IsEmptyCell(key[0])) {
            ContentReport::Error(file_, at, "a legend key is one character other than '.' and ' '");
            continue;
        }
        LegendEntry entry;
        if (value.is_string()) {
            entry.prefab = value.get<std::string>();
            entry.prefabPath = at;
        } else if (value.is_object()) {
            // Turns false when a string field has the wrong type. That has been reported already,
            // so a missing prefab is then not reported on top.
            bool valid = true;
            for (const auto& [field, content] : value.items()) {
                std::string fieldPath = JsonPath::Key(at, field);
                if ((field == "prefab" || field == "name") && !content.is_string()) {
                    ContentReport::Error(file_, fieldPath, "expected a string");
                    valid = false;
                } else if (field == "prefab") {
                    entry.prefab = content.get<std::string>();
                    entry.prefabPath = fieldPath;
                } else if (field == "name") {
                    entry.name = content.get<std::string>();
                } else if (field == "overrides") {
                    // Points into the document instead of copying; the content is not checked
                    // here.
                    entry.overrides = &content;
                    entry.overridesPath = fieldPath;
                } else {
                    ContentReport::Error(file_, fieldPath, "unknown key");
                }
            }
            if (entry.prefab.empty() && valid) ContentReport::Error(file_, at, "a legend entry needs a \"prefab\"");
            // Without a prefab the character stays out of the legend, so rows that use it report
            // it as well.
            if (entry.prefab.empty()) continue;
        } else {
            ContentReport::Error(file_, at, "expected a prefab name or {\"prefab\": ..., \"name\": ..., \"overrides\": ...}");
            continue;
        }
        legend_[key[0]] = std::move(entry);
    }
}

void SceneGrid::ReadLayers(const Json& layers, const std::string& path) {
    if (!layers.is_object()) {
        ContentReport::Error(file_, path, "expected an object of height -> rows");
        return;
    }
    for (const auto& [key, rows] : layers.items()) {
        std::string at = JsonPath::Key(path, key);
        float height = 0.0f;
        auto parsed = std::from_chars(key.data(), key.data() + key.size(), height);
        // The whole key must be a number: "2x" stops at the x and is refused. from_chars also
        // reads "inf", hence the test for a finite height.
        if (key.empty() || parsed.ec != std::errc() || parsed.ptr != key.data() + key.size() || !std::isfinite(height)) {
            ContentReport::Error(file_, at, "a layer key is a height such as \"0\" or \"-2\"");
            continue;
        }
        // With an origin at y 99999, a layer at "2" would lie at 100001 and is skipped.
        if (!InsideWorld(origin_.y + height)) {
            ContentReport::Error(file_, at, "the layer lies beyond the world's extent");
            continue;
        }
        if (!rows.is_array()) {
            ContentReport::Error(file_, at, "expected a list of rows");
            continue;
        }
        for (std::size_t r = 0; r < rows.size(); ++r) {
            std::string rowPath = JsonPath::Index(at, r);
            if (!rows[r].is_string()) {
                ContentReport::Error(file_, rowPath, "expected a row of legend characters");
                continue;
            }
            const std::string& row = rows[r].get_ref<const std::string&>();
            // The first row is the farthest: of three rows the first gets z 2 and the last z 0, so
            // the text reads like a map seen from above with z pointing up. A row that is skipped
            // still counts, and the others keep their places.
            float z = static_cast<float>(rows.size() - 1 - r);
            // Tests the far end only, one cell past the last: a row of 3 covers x 0 to 2 and is
            // tested at 3.
            if (!InsideWorld(origin_.z + z) || !InsideWorld(origin_.x + static_cast<float>(row.size()))) {
                ContentReport::Error(file_, rowPath, "the row reaches beyond the world's extent");
                continue;
            }
            // Reports an unknown character once per row, at the first column where it occurs.
            std::set<char> unknown;
            for (std::size_t x = 0; x < row.size(); ++x) {
                char c = row[x];
                if (IsEmptyCell(c)) continue;
                auto entry = legend_.find(c);
                if (entry == legend_.end()) {
                    if (unknown.insert(c).second)
                        ContentReport::Error(file_, rowPath,
                                             Quoted(c) + " (column " + std::to_string(x) + ") is not in the legend");
                    continue;
                }
                // With origin (10, 0, 5) and layer "2", the first character of the top row of
                // three lands at (10, 2, 7).
                cells_.push_back({&entry->second, origin_ + Vector3(static_cast<float>(x), height, z)});
            }
        }
    }
}

}  // namespace jorvel
