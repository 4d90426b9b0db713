#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace jorvel {

// The first scene of a run: after a pause, loads the opening fade in the background and lets it in
// once it has been ready for a moment.
class StartGame final : public Component {
    JORVEL_COMPONENT(StartGame)

    static constexpr const char* NextScene = "GameStartFade";
    static constexpr float StartDelay = 1.5f;
    static constexpr float ActivationDelay = 1.5f;

protected:
    void Start() override;

private:
    Routine LoadGameStartFade();
};

}  // namespace jorvel
