#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace jorvel {

class Text;

// The level HUD's move count: the slides that stand in the undo history, next to the level's par.
// Scenes without a stored solution (menus, hubs) show nothing.
class MovesParUI final : public Component {
    JORVEL_COMPONENT(MovesParUI)

    void Visit(FieldVisitor& visitor) override;

    Ref<Text> _text;
    int _par = -1;  // -1: the scene has no stored solution

protected:
    void Start() override;
    void Update() override;
};

}  // namespace jorvel
