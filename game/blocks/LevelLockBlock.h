#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/blocks/LevelType.h"
#include "game/core/BlockBase.h"

namespace jorvel {

class AudioClip;
class AudioSource;
class BlockDestroyer;
class LevelLockUI;
class LevelManager;
class ParticleSystem;
class Text;

// Bars a path in a hub until enough levels of a kind are completed. The first visit after that the
// camera comes to look, the lock charges and shows itself open; the next hit opens it for good.
class LevelLockBlock final : public BlockBase {
    JORVEL_COMPONENT(LevelLockBlock)

    static constexpr float LookExtraDelay = 1.5f;
    static constexpr float ChargeSeconds = 1.4f;
    static constexpr float HopHeight = 0.1f;
    static constexpr float HopSeconds = 0.2f;

    int CurrentLevelCompleted() const;
    bool LockCanBeOpen() const { return CurrentLevelCompleted() >= _requiredAmountOfLevels; }
    // A lock without an id keeps nothing: it is never opened or looked at in an earlier visit.
    bool LockHasAlreadyBeenOpened() const;
    bool LockHasAlreadyBeenLookedAt() const;
    bool IsSaved() const { return !_lockID.empty(); }

    void OnCollision(GameObject& collider, Vector3 collisionDirection,
                     const std::shared_ptr<PlayerEvent>& playerEvent) override;
    void OpenLock();
    void OpenLockQuiet();
    void ToggleLockIcon(bool isAbleToOpen);
    void ShowCorrectLevelRequirements();
    void CheckIfCameraShouldFocusOnThisBlock();
    void OnCameraLookingOnBlock();
    Routine StartUnlockEffectCoroutine();

    void Visit(FieldVisitor& visitor) override;

    std::string _lockID;
    LevelType _levelType = LevelType::Normal;
    int _requiredAmountOfLevels = 0;
    std::vector<Ref<LevelLockUI>> _lockUIs;
    Ref<Text> _requirementText;
    Ref<GameObject> _levelChallengeIcon;
    Ref<GameObject> _levelNormalIcon;
    Ref<ParticleSystem> _lockChargeParticles;
    Ref<ParticleSystem> _blockCanBeOpenedParticles;
    Ref<AudioSource> _lockSoundSource;
    std::shared_ptr<AudioClip> _lockOpenSoundClip;
    std::shared_ptr<AudioClip> _lockChargeSoundClip;
    Ref<LevelManager> _levelManager;
    Ref<BlockDestroyer> _blockDestroyer;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace jorvel
