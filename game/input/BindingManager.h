#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace jorvel {

class RebindPanel;
class SelectBlock;

// The controls screen's reset block: every listed binding back to its default.
class BindingManager final : public Component {
    JORVEL_COMPONENT(BindingManager)

    void ResetAllBindings();

    void Visit(FieldVisitor& visitor) override;

    Ref<SelectBlock> _resetBindingSelectBlock;
    std::vector<Ref<RebindPanel>> _rebindActionUIs;

protected:
    void Start() override;

private:
    ScopedConnection reset_;
};

}  // namespace jorvel
