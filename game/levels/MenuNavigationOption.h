#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace jorvel {

class FieldVisitor;
class SelectBlock;

// One entry of a menu: the block to slide into and the scene it leads to.
struct MenuNavigationOption {
    std::string SceneName;
    // Used instead of SceneName on phones and tablets when set.
    std::string MobileSceneName;
    Ref<SelectBlock> Trigger;

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
