#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/BusyFlag.h"
#include "engine/core/Routine.h"
#include "engine/render/ColorAdjustments.h"
#include "game/core/BlockBase.h"
#include "game/core/MovementLock.h"

namespace jorvel {

class ActionManager;
class AudioSource;
class CameraShake;
class GlitchConsumer;
class GlitchEffectPlayer;
class Moveable;
class Player;
class PostProcessVolume;

// Swallows every block that touches it, and throws the player back by undoing the turn that
// carried the player into it.
class GlitchBlock final : public BlockBase {
    JORVEL_COMPONENT(GlitchBlock)

    static constexpr std::string_view LockId = GlitchLockId;
    static constexpr float ThrowBackDelay = 0.5f;

    bool IsLandable() const override;
    void OnAttachedCollision(GameObject& coreCollider, GameObject& attachedCollider, Vector3 collisionDirection,
                             const std::shared_ptr<PlayerEvent>& playerEvent) override;
    void PlayCollideGlitchEffects();
    void StopCollideGlitchEffects();

    void Visit(FieldVisitor& visitor) override;

    Ref<AudioSource> _collideAudioSource;
    Ref<GlitchConsumer> _glitchConsumer;
    Ref<GlitchEffectPlayer> _glitchEffectPlayer;
    // The primary volume; the override is its colour adjustments.
    Ref<PostProcessVolume> _colorAdjustments;
    Ref<jorvel::ActionManager> _actionManager;
    Ref<CameraShake> _cameraShake;
    // The grade the override shows while the player glitches. The volume also carries the undo
    // effect's grading, so the glitch puts back what it found instead of switching it off.
    ColorAdjustments _glitchColorGrade = GlitchGrade();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Routine PlayerCollision(Player& player, std::shared_ptr<PlayerEvent> strikingTurn);
    ColorAdjustments* ColorAdjustmentsOverride() const;
    static ColorAdjustments GlitchGrade();
    void ReleaseLock();

    Ref<Moveable> lockedMover_;
    // Set from the strike until the throw-back has settled, so a settling level waits for the undo.
    BusyFlag throwingBack_;
    std::optional<ColorAdjustments> gradeBeforeGlitch_;
};

}  // namespace jorvel
