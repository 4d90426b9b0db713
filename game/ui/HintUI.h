#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/InputActionReference.h"
#include "game/levels/LevelSolution.h"

namespace jorvel {

class Text;

// The hint: on request, the focused player's direction indicator turns to the next slide of a
// shortest solution from the state the level is in now; for a change of view or player, or when the
// goal cannot be reached any more (undo), a short line says so.
class HintUI final : public Component {
    JORVEL_COMPONENT(HintUI)

    void ShowHint();
    // The hint of the live level: a world direction ("+x") or a step name; empty when there is none.
    std::string CurrentHint() const;

    void Visit(FieldVisitor& visitor) override;

    InputActionReference _hintInput;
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
};

}  // namespace jorvel
