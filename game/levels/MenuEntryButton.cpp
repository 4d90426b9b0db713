/*
 * Passes a button click on to the select block, the toggle block or both, whichever are set.
 */
#include "game/levels/MenuEntryButton.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "game/blocks/SelectBlock.h"
#include "game/blocks/ToggleKeyBlock.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(MenuEntryButton)

void MenuEntryButton::Start() {
    // A button set in the scene data wins; otherwise the one on the same object is used. With
    // neither, nothing is connected.
    if (!_button) _button = Ref(GetComponent<Button>());
    if (_button) clicked_ = _button->onClick.Connect([this] { OnClick(); });
}

void MenuEntryButton::OnClick() {
    if (_selectBlock) _selectBlock->OnSelect.Invoke();
    if (_toggleKeyBlock) _toggleKeyBlock->ChangeActiveState(!_toggleKeyBlock->Activated(), true, true);
}

void MenuEntryButton::Visit(FieldVisitor& visitor) {
    visitor.Field("_button", _button);
    visitor.Field("_selectBlock", _selectBlock);
    visitor.Field("_toggleKeyBlock", _toggleKeyBlock);
}

}  // namespace jorvel
