/*
 * Connects the reset block's select event to a reset that takes each listed panel back to its
 * default and then stores the outcome.
 */
#include "game/input/BindingManager.h"

#include "engine/input/RebindPanel.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/blocks/SelectBlock.h"
#include "game/input/RebindSaveLoad.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(BindingManager)

void BindingManager::Start() {
    if (_resetBindingSelectBlock) reset_ = _resetBindingSelectBlock->OnSelect.Connect([this] { ResetAllBindings(); });
}

void BindingManager::ResetAllBindings() {
    for (const Ref<RebindPanel>& panel : _rebindActionUIs)
        if (panel) panel->ResetToDefault();
    // Saved once after the loop, so that the stored overrides reflect the whole reset and a later
    // load does not bring the old bindings back.
    RebindSaveLoad::SaveGameActions();
}

void BindingManager::Visit(FieldVisitor& visitor) {
    visitor.Field("_resetBindingSelectBlock", _resetBindingSelectBlock);
    visitor.Field("_rebindActionUIs", _rebindActionUIs);
}

}  // namespace jorvel
