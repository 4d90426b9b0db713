/*
 * Hands an option's two scene names and its trigger block to a field visitor under their member
 * names.
 */
#include "game/levels/MenuNavigationOption.h"

#include "engine/serialize/FieldVisitor.h"
#include "game/blocks/SelectBlock.h"

namespace jorvel {

void MenuNavigationOption::Visit(FieldVisitor& visitor) {
    visitor.Field("SceneName", SceneName);
    visitor.Field("MobileSceneName", MobileSceneName);
    visitor.Field("Trigger", Trigger);
}

}  // namespace jorvel
