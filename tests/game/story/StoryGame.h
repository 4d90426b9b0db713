#pragma once

#include <string>

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "game/environment/SkyboxManager.h"
#include "tests/game/GameRun.h"

namespace jorvel::test {

// The shipped story levels, run with a gamepad plugged in.
class StoryGame : public GameRun {
public:
    StoryGame() { InputSystem::Instance().AddDevice("XInputController", "Pad"); }

    // Loads at once and runs two frames, so that the story's first-frame set-up has run.
    bool Load(const std::string& scene) {
        const bool loaded = engine.scenes().LoadNow(scene);
        Step(2);
        return loaded;
    }

    static GameObject& Object(const std::string& name) { return *GameObject::Find(name); }
    static SkyboxManager& Sky() { return *FindObjectOfType<SkyboxManager>(); }
};

}  // namespace jorvel::test
