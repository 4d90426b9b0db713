#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/core/BlockBase.h"

namespace jorvel {

class Animator;
class AudioClip;
class AudioSource;
class LevelManager;
class LevelSelectManager;
class ParticleSystem;
class PersistentSound;
class Text;
struct LevelData;

// One level's entry in a hub: its number and name, whether it is completed or a challenge, the
// checkbox that ticks the first time the hub is shown after the completion, and the way into the
// level when the player lands against it.
class LevelBlock final : public BlockBase {
    JORVEL_COMPONENT(LevelBlock)

    static constexpr const char* CheckboxState = "LevelCompleteAnimation";
    static constexpr float SelectDelaySeconds = 0.3f;
    // Ticks wait until the hub has been on screen this long.
    static constexpr float CheckboxSceneDelay = 0.5f;
    static constexpr float CheckboxStartDelay = 0.5f;
    static constexpr float CheckboxSoundDelay = 0.25f;
    static constexpr float MobileTextScale = 1.75f;

    // The catalogue entry of _levelToLoad in the active list, or none.
    const LevelData* LevelToLoad() const;
    // Its position in that list, -1 when it is not there.
    int LevelIndex() const;
    Vector3 SpawnDirection() const { return _spawnDirection; }
    // Zero: any landable direction is chosen for the player.
    Vector3 SpawnLookDirection() const { return _spawnLookDirection; }
    bool CheckboxAnimationIsPlaying() const { return _checkboxAnimationIsPlaying; }

    void OnCollision(GameObject& collider, Vector3 collisionDirection,
                     const std::shared_ptr<PlayerEvent>& playerEvent) override;
    void ShowLevelText(const LevelData* levelData, int levelIndex);
    void ShowCorrectCheckbox();
    void ShowCorrectModel();
    void ShowCurrentLevelTypeModel(int levelIndex);
    void CheckForCheckboxAnimations(const LevelData* levelData);
    void ChangeTextScale();
    Routine PlayCheckboxAnimation();
    Routine OnSelectDelayed();
    // Between a player's landing and the selection it makes.
    bool IsSelecting() const;

    void Visit(FieldVisitor& visitor) override;

    std::string _levelToLoad;
    std::shared_ptr<AudioClip> _onSelectSound;
    Ref<PersistentSound> _persistentSoundSource;
    Ref<Text> _levelNumberText;
    Ref<Text> _levelNameText;
    std::vector<Ref<GameObject>> _unlockedModels;
    std::vector<Ref<GameObject>> _completedModels;
    std::vector<Ref<GameObject>> _basicLevelModels;
    std::vector<Ref<GameObject>> _challengeLevelModels;
    Ref<Animator> _checkboxAnimator;
    Ref<ParticleSystem> _levelCompleteParticles;
    Ref<AudioSource> _levelCompleteSound;
    std::vector<std::shared_ptr<AudioClip>> _levelCompleteClips;
    Ref<GameObject> _levelCompleteTextContainer;
    Vector3 _spawnDirection;
    Vector3 _spawnLookDirection;
    Ref<Transform> _canvasTransform;
    Ref<LevelManager> _levelManager;
    Ref<LevelSelectManager> _levelSelectManager;
    bool _checkboxAnimationIsPlaying = false;

protected:
    void Start() override;
    void Update() override;

private:
    float selectAt_ = -1.0f;
};

}  // namespace jorvel
