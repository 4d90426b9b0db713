#include "game/levels/StartGame.h"

#include "engine/core/Activity.h"
#include "engine/core/FindObjects.h"
#include "engine/core/SceneSystem.h"
#include "engine/serialize/ComponentRegistry.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(StartGame)

namespace {
// The first scene always moves on, so a run that waits for the game to settle waits for that.
const bool busyRegistered =
    Activity::RegisterBusyCheck([] { return AnyObjectOfType<StartGame>([](const StartGame&) { return true; }); });
}  // namespace

void StartGame::Start() { StartRoutine(LoadGameStartFade()); }

Routine StartGame::LoadGameStartFade() {
    co_await Seconds{StartDelay};
    std::shared_ptr<AsyncOperation> operation = SceneManager::LoadSceneAsync(NextScene);
    operation->allowSceneActivation = false;
    while (!operation->isDone()) {
        if (operation->progress() >= 0.9f) {
            co_await Seconds{ActivationDelay};
            operation->allowSceneActivation = true;
        }
        co_await NextFrame{};
    }
}

}  // namespace jorvel
