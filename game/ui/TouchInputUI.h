#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace jorvel {

class Button;
class GameObject;
class PlayerInput;

// The touch screen's own buttons: menu, 2D/3D switch and player switch, straight to the touch hub.
// They show on phones and tablets, while the touch scheme is in use, or when forced.
class TouchInputUI final : public Component {
    JORVEL_COMPONENT(TouchInputUI)

    bool ShouldShow() const;

    void Visit(FieldVisitor& visitor) override;

    bool _forceShow = false;
    Ref<PlayerInput> _playerInput;
    // What is shown and hidden: the buttons' parent.
    Ref<GameObject> _content;
    Ref<Button> _menuButton;
    Ref<Button> _perspectiveButton;
    Ref<Button> _switchPlayerButton;

protected:
    void Start() override;
    void Update() override;

private:
    ScopedConnection menuClicked_;
    ScopedConnection perspectiveClicked_;
    ScopedConnection switchPlayerClicked_;
};

}  // namespace jorvel
