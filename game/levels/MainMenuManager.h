#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace jorvel {

class LevelManager;
class ParticleSystem;
class PlayerInput;
class SceneTransitionManager;
class SecretBlock;
class SelectBlock;
class Settings;
class Text;
struct LevelProgress;

// The main menu: continue, level select and quit entries, the active profile's progress and found
// secrets, the version, and a hidden reset of every key binding by holding Escape.
class MainMenuManager final : public Component {
    JORVEL_COMPONENT(MainMenuManager)

    static constexpr float ResetBindingsHoldSeconds = 3.0f;
    static constexpr int SecretBlocksInGame = 7;
    static constexpr int SecretBlocksInDemo = 3;

    // "{found} OF {total}".
    static std::string SecretProgressionText(int found, bool demoMode);
    // The ratio as a whole percentage, halves to the even neighbour; a kind without levels reads 0%.
    static std::string PercentText(float ratio);

    void ListenOnSelectBlocks();
    void SetVersionText();
    void SetSecretBlockProgressionText();
    void Continue();
    void Quit();
    void OnLevelSelect();
    void CheckForResetBindings();

    void Visit(FieldVisitor& visitor) override;

    Ref<SelectBlock> _quitBlock;
    Ref<SelectBlock> _continueBlock;
    Ref<SelectBlock> _levelSelectBlock;
    Ref<Text> _versionText;
    Ref<Text> _secretBlockProgressionText;
    Ref<Text> _normalLevelProgression;
    Ref<Text> _challengeLevelProgression;
    Ref<Text> _demoText;
    Ref<SecretBlock> _secretBlock;
    std::shared_ptr<Settings> _settings;
    Ref<PlayerInput> _playerInput;
    Ref<ParticleSystem> _resetBindingsParticleEffects;
    Ref<ParticleSystem> _resetBindingsDoneParticleEffects;
    bool _hasResetBindings = false;
    Ref<LevelManager> _levelManager;
    Ref<SceneTransitionManager> _sceneTransitionManager;
    float _escapeHoldingDuration = 0.0f;

protected:
    void Start() override;
    void Update() override;

private:
    bool DemoMode() const;
    void ShowProgress();
    void ResetBindings();

    std::vector<ScopedConnection> connections_;
};

}  // namespace jorvel
