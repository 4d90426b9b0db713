#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace jorvel {

class Button;
class SelectBlock;
class ToggleKeyBlock;

// A screen button standing for a menu block, for players with only a mouse: a click selects the
// block, or switches the toggle over, as landing against it would.
class MenuEntryButton final : public Component {
    JORVEL_COMPONENT(MenuEntryButton)

    void OnClick();

    void Visit(FieldVisitor& visitor) override;

    Ref<Button> _button;
    Ref<SelectBlock> _selectBlock;
    Ref<ToggleKeyBlock> _toggleKeyBlock;

protected:
    void Start() override;

private:
    ScopedConnection clicked_;
};

}  // namespace jorvel
