#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/InputActionReference.h"
#include "game/levels/LevelSolution.h"

namespace jorvel {

class Button;
class Text;

// The hint: on request (its action or its touch button), the focused player's direction indicator
// turns to the next slide of a shortest solution from the state the level is in now; for a change of
// view or player, or when the goal cannot be reached any more (undo), a short line says so.
class HintUI final : public Component {
    JORVEL_COMPONENT(HintUI)

    void ShowHint();
    // The hint of the live level: a world direction ("+x"), a step name, "Undo" where the goal cannot
    // be reached any more; empty for a state the solver never saw.
    std::string CurrentHint() const;

    void Visit(FieldVisitor& visitor) override;

    InputActionReference _hintInput;
    Ref<Button> _touchButton;
    Ref<Text> _text;
    float _messageSeconds = 3.0f;
    float _messageTimeLeft = 0.0f;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Say(const std::string& message);

    std::optional<LevelSolution> solution_;
    ScopedConnection hint_;
    ScopedConnection touch_;
};

}  // namespace jorvel
