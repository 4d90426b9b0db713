#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/serialize/Json.h"

namespace jorvel {

// Materials from content/MATERIAL_PATH.json ("materials/Block"). Faults in a file are reported
// with the file and JSON path and skipped; a missing file gives a plain lit material.
class MaterialLoader {
public:
    static std::shared_ptr<Material> Load(std::string_view assetPath);
    static Material Parse(const Json& json, const std::string& label);
};

}  // namespace jorvel
