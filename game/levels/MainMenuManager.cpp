/*
 * Runs the main menu: on start it finds its managers, connects the blocks to their actions and
 * fills in the texts for version, secrets and level progress. After that each frame only watches
 * for a long press of escape, which restores the default key bindings. Progress figures come from
 * the active profile, and the settings decide whether the demo's totals and label are shown.
 */
#include "game/levels/MainMenuManager.h"

#include <cmath>

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Application.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/blocks/SecretBlock.h"
#include "game/blocks/SelectBlock.h"
#include "game/input/RebindSaveLoad.h"
#include "game/levels/GameState.h"
#include "game/levels/LevelManager.h"
#include "game/levels/SceneTransitionManager.h"
#include "game/levels/Settings.h"
#include "game/levels/WorldTypeManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(MainMenuManager)

std::string MainMenuManager::SecretProgressionText(int found, bool demoMode) {
    return std::to_string(found) + " OF " + std::to_string(demoMode ? SecretBlocksInDemo : SecretBlocksInGame);
}

// Takes a ratio, so 0.42 becomes "42%". A ratio that is not finite, such as 0/0 when there are no
// levels to count, shows as "0%" and never reaches the rounding.
std::string MainMenuManager::PercentText(float ratio) {
    const float percent = ratio * 100.0f;
    return std::to_string(std::isfinite(percent) ? Mathf::RoundToInt(percent) : 0) + "%";
}

// The order matters: ShowProgress needs the level manager, and the secret count and demo label
// need the settings, so these are looked up first. Settings already assigned to the component are
// kept.
void MainMenuManager::Start() {
    _levelManager = Ref(LevelManager::Instance());
    _sceneTransitionManager = Ref(FindObjectOfType<SceneTransitionManager>());
    if (!_settings) _settings = Settings::Load();
    if (_secretBlock) connections_.emplace_back(_secretBlock->OnPlayerHit.Connect([this] { SetSecretBlockProgressionText(); }));
    ListenOnSelectBlocks();
    SetVersionText();
    SetSecretBlockProgressionText();
    ShowProgress();
    if (_demoText) _demoText->gameObject().SetActive(DemoMode());
}

// One reset ends the polling for this component, so keeping escape held does not reset the
// bindings again.
void MainMenuManager::Update() {
    if (!_hasResetBindings) CheckForResetBindings();
}

// Without settings the menu counts as the full game.
bool MainMenuManager::DemoMode() const { return _settings && _settings->DemoMode; }

void MainMenuManager::ListenOnSelectBlocks() {
    if (_quitBlock) connections_.emplace_back(_quitBlock->OnSelect.Connect([this] { Quit(); }));
    if (_continueBlock) connections_.emplace_back(_continueBlock->OnSelect.Connect([this] { Continue(); }));
    if (_levelSelectBlock) connections_.emplace_back(_levelSelectBlock->OnSelect.Connect([this] { OnLevelSelect(); }));
}

void MainMenuManager::SetVersionText() {
    if (_versionText) _versionText->text = Application::version();
}

// Reads the count afresh on each call, since it serves both the first display and every later hit
// on the secret block.
void MainMenuManager::SetSecretBlockProgressionText() {
    if (!_secretBlockProgressionText) return;
    const int found = GameState::Instance().ActiveProfile().GameProgress.NumberOfSecretBlocksFound();
    _secretBlockProgressionText->text = SecretProgressionText(found, DemoMode());
}

void MainMenuManager::ShowProgress() {
    if (!_levelManager) return;
    const LevelProgress progress = _levelManager->GetLevelProgress(GameState::Instance().ActiveProfile());
    // Despite their names these values are ratios: PercentText multiplies them by 100, while the
    // log line below prints them unscaled.
    if (_normalLevelProgression) _normalLevelProgression->text = PercentText(progress.NormalLevelsCompletedPercent);
    if (_challengeLevelProgression)
        _challengeLevelProgression->text = PercentText(progress.ChallengeLevelsCompletedPercent);
    Log::Info("Normal level progress: " + std::to_string(progress.NormalLevelsCompletedPercent));
}

void MainMenuManager::Continue() {
    if (_levelManager) _levelManager->Continue();
}

void MainMenuManager::Quit() { Application::Quit(); }

// Opens the hub that belongs to the current level. The demo flag passed on is the level's own, not
// the one from the settings. With no current level or no transition manager the block does
// nothing.
void MainMenuManager::OnLevelSelect() {
    if (!_levelManager || !_sceneTransitionManager) return;
    const LevelData* level = _levelManager->CurrentLevel();
    if (!level) return;
    _sceneTransitionManager->TransitionToNewScene(
        WorldTypeManager::GetSceneFromWorldType(level->WorldTypeItExistIn, level->DemoMode),
        SceneTransitionManager::TransitionEvent::LevelAbove);
}

void MainMenuManager::CheckForResetBindings() {
    if (!InputSystem::Exists()) return;
    if (InputSystem::Instance().keyboard().IsPressed("escape")) {
        // Time is added until the sum passes the limit, and the check at the end then fires in the
        // same frame. With a limit of 2 s and frames of 0.5 s, four frames give 2.0, which still
        // counts as holding; the fifth gives 2.5 and resets.
        if (_escapeHoldingDuration <= ResetBindingsHoldSeconds) {
            _escapeHoldingDuration += Time::deltaTime();
            if (_resetBindingsParticleEffects && !_resetBindingsParticleEffects->isPlaying())
                _resetBindingsParticleEffects->Play();
        }
    } else {
        // Letting go discards the time gathered, so only one unbroken hold counts and short
        // presses do not add up.
        _escapeHoldingDuration = 0.0f;
        if (_resetBindingsParticleEffects) _resetBindingsParticleEffects->Stop();
    }
    if (_escapeHoldingDuration > ResetBindingsHoldSeconds) ResetBindings();
}

// Called only from CheckForResetBindings, which has already made sure that the input system
// exists; the fallback below depends on that.
void MainMenuManager::ResetBindings() {
    // Prefers the actions of the assigned player input and falls back to the input system's shared
    // ones. The same asset is then both cleared and saved.
    InputActionAsset* actions = _playerInput && _playerInput->actions() ? _playerInput->actions()
                                                                         : &InputSystem::Instance().actions();
    actions->RemoveAllBindingOverrides();
    // Written at once: leaving the overrides in memory would bring the old keys back next launch.
    RebindSaveLoad::Save(*actions);
    if (_resetBindingsParticleEffects) {
        _resetBindingsParticleEffects->Stop();
        _resetBindingsParticleEffects->Clear();
    }
    if (_resetBindingsDoneParticleEffects) _resetBindingsDoneParticleEffects->Play();
    _escapeHoldingDuration = 0.0f;
    _hasResetBindings = true;
    Log::Info("Key bindings reset to their defaults");
}

// Runtime state is visited along with the assigned references. Start overwrites both manager
// references whatever was loaded, but a loaded _hasResetBindings of true would turn the escape
// check off from the first frame.
void MainMenuManager::Visit(FieldVisitor& visitor) {
    visitor.Field("_quitBlock", _quitBlock);
    visitor.Field("_continueBlock", _continueBlock);
    visitor.Field("_levelSelectBlock", _levelSelectBlock);
    visitor.Field("_versionText", _versionText);
    visitor.Field("_secretBlockProgressionText", _secretBlockProgressionText);
    visitor.Field("_normalLevelProgression", _normalLevelProgression);
    visitor.Field("_challengeLevelProgression", _challengeLevelProgression);
    visitor.Field("_demoText", _demoText);
    visitor.Field("_secretBlock", _secretBlock);
    visitor.Field("_settings", _settings);
    visitor.Field("_playerInput", _playerInput);
    visitor.Field("_resetBindingsParticleEffects", _resetBindingsParticleEffects);
    visitor.Field("_resetBindingsDoneParticleEffects", _resetBindingsDoneParticleEffects);
    visitor.Field("_hasResetBindings", _hasResetBindings);
    visitor.Field("_levelManager", _levelManager);
    visitor.Field("_sceneTransitionManager", _sceneTransitionManager);
    visitor.Field("_escapeHoldingDuration", _escapeHoldingDuration);
}

}  // namespace jorvel
