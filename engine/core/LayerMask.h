#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace jorvel {

// The project's layer names, read from content/layers.json (the list's index is the layer number).
class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    // -1 for a name that is not in the table.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Bits of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace jorvel
