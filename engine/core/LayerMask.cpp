/*
 * Translates between layer names and numbers through one table that the first lookup fills from
 * the project's layer file. The lookups go through Names, which calls Load if needed, and an
 * engine reset empties the table so that the next lookup reads it again.
 */
#include "engine/core/LayerMask.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/serialize/Asset.h"

namespace jorvel {

namespace {

struct LayerTable {
    bool loaded = false;
    std::array<std::string, LayerMask::kLayerCount> names;
};

LayerTable& Table() {
    static LayerTable table;
    return table;
}

// Registered during static initialization; the comma expression only gives the constant a value.
const bool resetRegistered = (Engine::RegisterReset([] { Table() = LayerTable(); }), true);

void Load(LayerTable& table) {
    // Set before reading, so a failed read is reported once and not repeated at each lookup.
    table.loaded = true;
    table.names[0] = "Default";
    if (!Engine::Exists()) return;
    std::string path = Assets::ContentFile("layers.json");
    std::ifstream in(path);
    if (!in) {
        Log::Error(Assets::ContentLabel("layers.json") + ": cannot be read; only the Default layer is known");
        return;
    }
    // With exceptions off, bad JSON yields a discarded value, which fails the object test and ends
    // in the error below.
    nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    const auto layers = document.is_object() ? document.find("layers") : document.end();
    if (layers == document.end() || !layers->is_array() || layers->size() > table.names.size()) {
        Log::Error(Assets::ContentLabel("layers.json") + ": /layers: expected a list of at most 32 layer names");
        return;
    }
    // An entry that is not a string keeps its number but sets no name: in ["Default", null,
    // "Water"], Water is still layer 2.
    for (std::size_t i = 0; i < layers->size(); ++i)
        if ((*layers)[i].is_string()) table.names[i] = (*layers)[i].get<std::string>();
}

const LayerTable& Names() {
    LayerTable& table = Table();
    if (!table.loaded) Load(table);
    return table;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would match the first of them.
    if (name.empty()) return -1;
    const auto& names = Names().names;
    for (int i = 0; i < kLayerCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names().names[layer];
}

// Layers 0 and 2 give 1 | 4 = 5. Layer 31 sets the sign bit, so a valid mask can be negative.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

}  // namespace jorvel
