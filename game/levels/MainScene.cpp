/*
 * Holds the start scene for half a second, then makes one choice: a player without a completed
 * level goes to level index 0, anyone else to the "MainMenu" scene. Start finds both managers,
 * connects the fader to the transition's start event and schedules Navigate. Until Navigate has
 * run, the scene reports itself as busy to Activity.
 */
#include "game/levels/MainScene.h"

#include "engine/core/Activity.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Log.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/levels/LevelManager.h"
#include "game/levels/SceneTransitionManager.h"
#include "game/ui/ScreenFader.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(MainScene)

namespace {
// The constant exists so that the registration runs during static initialisation. The check looks
// at live MainScene objects each time it is asked, so it stops reporting busy once they have
// navigated or are gone.
const bool busyRegistered = Activity::RegisterBusyCheck(
    [] { return AnyObjectOfType<MainScene>([](const MainScene& m) { return !m.HasNavigated(); }); });
}  // namespace

void MainScene::Start() {
    _levelManager = Ref(FindObjectOfType<LevelManager>());
    _sceneTransitionManager = Ref(FindObjectOfType<SceneTransitionManager>());
    if (_sceneTransitionManager)
        transitionStarted_ = _sceneTransitionManager->OnGoingToLoadNewScene.Connect(
            [this](const std::string&, SceneTransitionManager::TransitionEvent) {
                if (_screenFader) _screenFader->TriggerFade();
            });
    Invoke([this] { Navigate(); }, NavigationDelay);
}

void MainScene::OnDestroy() { transitionStarted_.Disconnect(); }

bool MainScene::IsNewPlayer() const { return _levelManager && _levelManager->HasNotCompletedAnyLevel(); }

void MainScene::Navigate() {
    // Set before the managers are checked, so a scene that cannot go on still stops counting as
    // busy.
    _hasNavigated = true;
    if (!_levelManager || !_sceneTransitionManager) {
        Log::Error("The start scene needs the level catalogue and the scene transition manager to go on");
        return;
    }
    if (IsNewPlayer()) _levelManager->LoadLevelFromLevelIndex(0);
    else _sceneTransitionManager->TransitionToNewScene("MainMenu", SceneTransitionManager::TransitionEvent::Other);
}

void MainScene::Visit(FieldVisitor& visitor) {
    visitor.Field("_screenFader", _screenFader);
    visitor.Field("_levelManager", _levelManager);
    visitor.Field("_sceneTransitionManager", _sceneTransitionManager);
    visitor.Field("_hasNavigated", _hasNavigated);
}

}  // namespace jorvel
