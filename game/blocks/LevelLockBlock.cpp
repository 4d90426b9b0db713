/*
 * Keeps a hub lock closed until the level count reaches its requirement, then opens it on a hit.
 * Awake removes a lock the active profile already records as opened. Start caches the level
 * manager, fills in the sign, queues a camera look if one is due and sets the icons. When the
 * camera arrives, the look is recorded and the charge effect runs. A later hit goes through
 * OnCollision to OpenLock, which records the opening and destroys the block. The opened and
 * looked-at marks live in the profile's progress under the lock id, so they carry over between
 * visits.
 */
#include "game/blocks/LevelLockBlock.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/blocks/LevelLockUI.h"
#include "game/camera/CameraLookAtEvent.h"
#include "game/core/BlockDestroyer.h"
#include "game/levels/GameState.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelSelectEventQueue.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(LevelLockBlock)

namespace {

GameProgress& Progress() { return GameState::Instance().ActiveProfile().GameProgress; }

}  // namespace

void LevelLockBlock::Awake() {
    BlockBase::Awake();
    // Must come before the opened check below, because OpenLockQuiet does nothing without a
    // destroyer.
    _blockDestroyer = GetComponent<BlockDestroyer>();
    // Two locks without an id would share one saved state: opening one would open both.
    if (!IsSaved()) Log::Error("Level lock " + name() + " has no lock id: it will not stay open");
    if (LockHasAlreadyBeenOpened()) OpenLockQuiet();
}

void LevelLockBlock::Start() {
    // Found first because the sign, the camera check and the icons below all need the completed
    // count.
    _levelManager = Ref(FindObjectOfType<LevelManager>());
    ShowCorrectLevelRequirements();
    CheckIfCameraShouldFocusOnThisBlock();
    // An unsaved lock has no look to wait for.
    ToggleLockIcon(LockCanBeOpen() && (LockHasAlreadyBeenLookedAt() || !IsSaved()));
    BlockBase::Start();
}

// Without a level manager the count is 0, so a lock with a requirement above 0 stays shut, while
// one requiring 0 can still be opened (0 >= 0).
int LevelLockBlock::CurrentLevelCompleted() const {
    const LevelManager* levels = _levelManager ? _levelManager.get() : LevelManager::Instance();
    if (!levels) return 0;
    switch (_levelType) {
    case LevelType::Normal: return levels->CurrentAmountOfNormalLevelsCompleted();
    case LevelType::Challenge: return levels->CurrentAmountOfChallengeLevelsCompleted();
    }
    // Reached only when the stored integer matches neither level type; such a lock counts no
    // levels.
    return 0;
}

// The id test comes first, so the profile is never asked about an empty id.
bool LevelLockBlock::LockHasAlreadyBeenOpened() const { return IsSaved() && Progress().LockHasAlreadyBeenOpened(_lockID); }

bool LevelLockBlock::LockHasAlreadyBeenLookedAt() const {
    return IsSaved() && Progress().LockHasAlreadyBeenLookedAt(_lockID);
}

void LevelLockBlock::ShowCorrectLevelRequirements() {
    // With 3 levels done and 5 required this reads "3 OF 5". The count is not capped: 7 done reads
    // "7 OF 5".
    if (_requirementText)
        _requirementText->text =
            std::to_string(CurrentLevelCompleted()) + " OF " + std::to_string(_requiredAmountOfLevels);
    if (_levelChallengeIcon) _levelChallengeIcon->SetActive(_levelType == LevelType::Challenge);
    if (_levelNormalIcon) _levelNormalIcon->SetActive(_levelType == LevelType::Normal);
}

// Queues the look only for a saved lock that can open and was neither opened nor looked at. The
// looked-at mark is written when the camera arrives, not here, so a look that never took place is
// queued again on the next visit.
void LevelLockBlock::CheckIfCameraShouldFocusOnThisBlock() {
    if (!IsSaved() || !LockCanBeOpen() || LockHasAlreadyBeenOpened() || LockHasAlreadyBeenLookedAt()) return;
    // The event waits in a shared queue and may outlast this block, so the callback holds a Ref
    // and tests it before the call.
    Ref<LevelLockBlock> self(this);
    LevelSelectEventQueue::Queue.push_back(std::make_shared<CameraLookAtEvent>(
        &gameObject(), [self] { if (self) self->OnCameraLookingOnBlock(); }, LookExtraDelay));
}

void LevelLockBlock::ToggleLockIcon(bool isAbleToOpen) {
    for (const Ref<LevelLockUI>& ui : _lockUIs)
        if (ui) ui->ChangeLockIcon(isAbleToOpen);
}

void LevelLockBlock::OnCameraLookingOnBlock() {
    if (IsSaved()) {
        // Recorded and saved before the effect starts, so leaving during the charge does not bring
        // the camera back next time.
        Progress().MarkLockLookedAt(_lockID);
        GameState::Instance().SaveCurrentGameState();
    }
    StartRoutine(StartUnlockEffectCoroutine());
}

Routine LevelLockBlock::StartUnlockEffectCoroutine() {
    if (_lockChargeParticles) _lockChargeParticles->Play();
    if (_lockSoundSource && _lockChargeSoundClip) _lockSoundSource->PlayOneShot(_lockChargeSoundClip);
    co_await Seconds{ChargeSeconds};
    if (_blockCanBeOpenedParticles) _blockCanBeOpenedParticles->Play();
    for (const Ref<LevelLockUI>& ui : _lockUIs) {
        if (_lockSoundSource && _lockOpenSoundClip) _lockSoundSource->PlayOneShot(_lockOpenSoundClip);
        ToggleLockIcon(LockCanBeOpen());
        if (!ui) continue;
        Transform& face = ui->transform();
        Tweens::CreateSequence()
            .Append(Tweens::LocalMoveY(face, HopHeight, HopSeconds).SetEase(Ease::InOutCubic))
            .Append(Tweens::LocalMoveY(face, 0.0f, HopSeconds).SetEase(Ease::InOutCubic))
            .SetTarget(*ui);
    }
}

void LevelLockBlock::OnCollision(GameObject& collider, Vector3 collisionDirection,
                                 const std::shared_ptr<PlayerEvent>& playerEvent) {
    BlockBase::OnCollision(collider, collisionDirection, playerEvent);
    // The look is not a condition: a hit before the camera has come opens the lock too.
    if (LockCanBeOpen() && !LockHasAlreadyBeenOpened()) OpenLock();
}

void LevelLockBlock::OpenLock() {
    if (IsSaved()) {
        // The opening is saved before the block is destroyed, so progress does not depend on the
        // destruction running to its end.
        Progress().MarkLockOpened(_lockID);
        GameState::Instance().SaveCurrentGameState();
    }
    if (_blockDestroyer) _blockDestroyer->Destroy(Vector3::back(), false);
}

// Writes no progress, since Awake calls it only for a lock already recorded as opened.
void LevelLockBlock::OpenLockQuiet() {
    if (_blockDestroyer) _blockDestroyer->Destroy(Vector3::forward(), true);
}

void LevelLockBlock::Visit(FieldVisitor& visitor) {
    BlockBase::Visit(visitor);
    visitor.Field("_lockID", _lockID);
    visitor.Field("_levelType", _levelType);
    visitor.Field("_requiredAmountOfLevels", _requiredAmountOfLevels);
    visitor.Field("_lockUIs", _lockUIs);
    visitor.Field("_requirementText", _requirementText);
    visitor.Field("_levelChallengeIcon", _levelChallengeIcon);
    visitor.Field("_levelNormalIcon", _levelNormalIcon);
    visitor.Field("_lockChargeParticles", _lockChargeParticles);
    visitor.Field("_blockCanBeOpenedParticles", _blockCanBeOpenedParticles);
    visitor.Field("_lockSoundSource", _lockSoundSource);
    visitor.Field("_lockOpenSoundClip", _lockOpenSoundClip);
    visitor.Field("_lockChargeSoundClip", _lockChargeSoundClip);
    visitor.Field("_levelManager", _levelManager);
    visitor.Field("_blockDestroyer", _blockDestroyer);
}

}  // namespace jorvel
