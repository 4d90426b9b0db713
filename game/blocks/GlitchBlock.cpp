/*
 * Answers collisions in two ways: a player is locked in place while glitch effects play and then
 * has the striking turn undone, while anything else goes to the glitch consumer. The throw-back is
 * a routine that spans several frames, so the lock and the colour grade to restore are kept in
 * members, where OnDestroy can reach them too.
 */
#include "game/blocks/GlitchBlock.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/blocks/GlitchConsumer.h"
#include "game/blocks/GlitchEffectPlayer.h"
#include "game/blocks/StickyBlock.h"
#include "game/camera/CameraShake.h"
#include "game/core/ActionManager.h"
#include "game/core/Moveable.h"
#include "game/core/Player.h"
#include "game/core/PlayerMovementManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(GlitchBlock)

namespace {
// Time the effects run on after the turn has been undone.
constexpr float kSettleAfterThrowBack = 0.1f;
// Keeps the random start of the collide sound this far from the clip's end.
constexpr float kCollideSoundTailSeconds = 0.6f;
}  // namespace

void GlitchBlock::Visit(FieldVisitor& visitor) {
    BlockBase::Visit(visitor);
    visitor.Field("_collideAudioSource", _collideAudioSource);
    visitor.Field("_glitchConsumer", _glitchConsumer);
    visitor.Field("_glitchEffectPlayer", _glitchEffectPlayer);
    visitor.Field("_colorAdjustments", _colorAdjustments);
    visitor.Field("_actionManager", _actionManager);
    visitor.Field("_cameraShake", _cameraShake);
    visitor.Field("_glitchColorGrade", _glitchColorGrade);
}

void GlitchBlock::Start() {
    BlockBase::Start();
    _actionManager = Ref(FindObjectOfType<jorvel::ActionManager>());
    _cameraShake = Ref(FindObjectOfType<CameraShake>());
    // Without a volume under this tag the colour change is left out and the rest still plays.
    if (GameObject* volume = GameObject::FindWithTag("PrimaryGlobalVolume"))
        _colorAdjustments = Ref(volume->GetComponent<PostProcessVolume>());
}

void GlitchBlock::OnDestroy() {
    // Destruction can come while PlayerCollision is waiting; without these two calls the player
    // would stay locked and the volume would keep the glitch grade.
    ReleaseLock();
    StopCollideGlitchEffects();
    BlockBase::OnDestroy();
}

bool GlitchBlock::IsLandable() const {
    return !(_glitchConsumer && _glitchConsumer->IsConsuming()) && BlockBase::IsLandable();
}

void GlitchBlock::OnAttachedCollision(GameObject&, GameObject& attachedCollider, Vector3,
                                      const std::shared_ptr<PlayerEvent>& playerEvent) {
    // A player is thrown back, not swallowed, so the consumer's part below is skipped.
    if (Player* player = attachedCollider.GetComponent<Player>()) {
        StartRoutine(PlayerCollision(*player, playerEvent));
        return;
    }
    // A sticky block lets go of the player before it is handed over to be swallowed.
    if (StickyBlock* sticky = attachedCollider.GetComponent<StickyBlock>()) sticky->DetachFromPlayerAsEvent(playerEvent);
    if (_glitchConsumer) {
        BlockBase* swallowed = attachedCollider.GetComponent<BlockBase>();
        _glitchConsumer->Consume({}, {swallowed}, playerEvent);
    }
    if (_glitchEffectPlayer) _glitchEffectPlayer->Play();
}

// Undoes only the turn that struck: an undo or another player's move in the meantime would
// otherwise make it take back a turn too many, or someone else's.
Routine GlitchBlock::PlayerCollision(Player& player, std::shared_ptr<PlayerEvent> strikingTurn) {
    // strikingTurn is held by value, so the event outlives the waits below. player is not used
    // after the first wait; the mover is remembered through lockedMover_.
    throwingBack_ = true;
    PlayerMovementManager* movement = player.MovementManager();
    if (Moveable* mover = movement ? movement->Moveable() : nullptr) {
        // lockedMover_ holds a single mover, so a lock left from an earlier strike is given back
        // before a new one is taken.
        ReleaseLock();
        mover->ToggleMovementLock(true, LockId);
        lockedMover_ = Ref(mover);
    }
    if (_glitchConsumer) _glitchConsumer->StartGlitchAnimation();
    PlayCollideGlitchEffects();
    // The shake is given the same duration as the wait before the undo.
    if (_cameraShake) StartRoutine(_cameraShake->StartShake(ThrowBackDelay, 0.05f, 2.0f, 1.0f));
    co_await Seconds{ThrowBackDelay};
    // The lock is still on during the undo, so the turn is taken back before the player can move
    // again.
    if (_actionManager) _actionManager->PerformUndoOfTurn(strikingTurn);
    ReleaseLock();
    co_await Seconds{kSettleAfterThrowBack};
    StopCollideGlitchEffects();
    throwingBack_ = false;
}

void GlitchBlock::ReleaseLock() {
    // Uses the LockId the lock was taken with. With no mover held this does nothing, so repeated
    // calls are fine.
    if (Moveable* mover = lockedMover_.get()) mover->ToggleMovementLock(false, LockId);
    lockedMover_.reset();
}

ColorAdjustments* GlitchBlock::ColorAdjustmentsOverride() const {
    // Points into the volume itself, so writing through it changes the volume's settings; null
    // when there is no volume.
    return _colorAdjustments ? &_colorAdjustments->colorAdjustments : nullptr;
}

ColorAdjustments GlitchBlock::GlitchGrade() {
    ColorAdjustments grade;
    grade.active = true;
    grade.hueShift = 150.0f;
    grade.saturation = 40.0f;
    grade.contrast = 35.0f;
    return grade;
}

void GlitchBlock::PlayCollideGlitchEffects() {
    if (_collideAudioSource) {
        const std::shared_ptr<AudioClip>& clip = _collideAudioSource->clip();
        // A 2 s clip starts somewhere from 0 to 1.4 s; one of 0.6 s or less, or a missing one,
        // starts at 0.
        const float latestStart = clip ? std::max(0.0f, clip->length() - kCollideSoundTailSeconds) : 0.0f;
        _collideAudioSource->SetTime(Random::Range(0.0f, latestStart));
        _collideAudioSource->Play();
    }
    if (ColorAdjustments* adjustments = ColorAdjustmentsOverride()) {
        // Saved only if nothing is saved yet: a second strike during the effect would otherwise
        // store the glitch grade as the one to return to.
        if (!gradeBeforeGlitch_) gradeBeforeGlitch_ = *adjustments;
        *adjustments = _glitchColorGrade;
    }
}

void GlitchBlock::StopCollideGlitchEffects() {
    // With no grade saved the volume is left alone, so OnDestroy may call this when no effect is
    // running.
    if (ColorAdjustments* adjustments = ColorAdjustmentsOverride(); adjustments && gradeBeforeGlitch_)
        *adjustments = *gradeBeforeGlitch_;
    // Emptied so that the next strike saves the grade in force at that time.
    gradeBeforeGlitch_.reset();
    if (_collideAudioSource) _collideAudioSource->Stop();
}

}  // namespace jorvel
