#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/InputActionReference.h"

namespace jorvel {

class ParticleSystem;
class PlayerInput;
class RebindPanel;
class RebindingOperation;
class SelectBlock;

// A rebind block: sliding into it waits for the next key or button and binds it to the panel's
// action. A hidden panel (the other device's) leaves the block alone.
class InputRebindDelegate final : public Component {
    JORVEL_COMPONENT(InputRebindDelegate)

    static constexpr float EnableInputDelaySeconds = 0.25f;

    void OnSelect();
    void OnStopRebind(RebindPanel& panel, RebindingOperation& operation);
    void EnablePlayerInput();

    void Visit(FieldVisitor& visitor) override;

    Ref<SelectBlock> _selectBlock;
    Ref<RebindPanel> _rebindUI;
    Ref<ParticleSystem> _particleSystem;
    Ref<PlayerInput> _playerInput;
    // Controls of these actions cannot be taken (the ways back to the menu stay where they are).
    std::vector<InputActionReference> _excludedActions;

protected:
    void Start() override;

private:
    ScopedConnection selected_;
    ScopedConnection rebindStarted_;
    ScopedConnection rebindStopped_;
};

}  // namespace jorvel
