/*
 * Keeps the meshes in a vector that is never erased from or reordered, so a mesh's position can
 * serve as its lasting number.
 */
#include "engine/render/MeshLibrary.h"

namespace jorvel {

MeshLibrary::MeshLibrary() {
    Add("Cube", Mesh::Cube());
    Add("BevelCube", Mesh::BevelCube(blockBevel));
    Add("Quad", Mesh::Quad());
}

int MeshLibrary::Find(std::string_view name) const {
    for (std::size_t i = 0; i < meshes_.size(); ++i)
        if (meshes_[i].name == name) return static_cast<int>(i);
    return none;
}

int MeshLibrary::Add(std::string name, Mesh mesh) {
    // Replacements count as well: the number stays the same, but the geometry behind it does not.
    ++revision_;
    int existing = Find(name);
    if (existing != none) {
        meshes_[static_cast<std::size_t>(existing)].mesh = std::move(mesh);
        return existing;
    }
    meshes_.push_back({std::move(name), std::move(mesh)});
    return static_cast<int>(meshes_.size()) - 1;
}

}  // namespace jorvel
