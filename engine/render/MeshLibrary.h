#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

namespace jorvel {

// Meshes by name, numbered in the order they were added; renderers keep the number.
// Starts with "Cube", "BevelCube" and "Quad".
class MeshLibrary {
public:
    static constexpr int none = -1;
    static constexpr float blockBevel = 0.06f;

    MeshLibrary();

    // none when no mesh has that name.
    int Find(std::string_view name) const;
    // A name added again replaces the earlier mesh under the same number.
    int Add(std::string name, Mesh mesh);
    const Mesh& Get(int id) const { return meshes_[static_cast<std::size_t>(id)].mesh; }
    int count() const { return static_cast<int>(meshes_.size()); }
    // Bumped by every Add, so a backend knows when to upload again.
    int revision() const { return revision_; }

private:
    struct Entry {
        std::string name;
        Mesh mesh;
    };
    std::vector<Entry> meshes_;
    int revision_ = 0;
};

}  // namespace jorvel
