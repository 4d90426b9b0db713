#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/levels/WorldType.h"

namespace jorvel {

class FieldVisitor;
class Material;

// The sky of one world, or of the scenes listed with it.
struct SkyboxSetting {
    jorvel::WorldType WorldType = jorvel::WorldType::Other;
    std::vector<std::string> ExtraScenes;
    std::shared_ptr<jorvel::Material> Material;

    // "_StartColor" and "_EndColor" of the material; transparent black without one.
    Color StartColor() const;
    Color EndColor() const;

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
