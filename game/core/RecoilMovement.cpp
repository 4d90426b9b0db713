/*
 * Plays a bounce by writing positions directly: StartRecoil notes the rest positions and locks the
 * participants, Update places the objects at rest plus a curve offset, and EndRecoil restores and
 * unlocks them. The animated objects and their rest positions are parallel lists that must stay
 * the same length and order. An undo about to be performed ends the bounce first, so it finds the
 * objects at their rest positions.
 */
#include "game/core/RecoilMovement.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/core/ActionManager.h"
#include "game/core/BlockBase.h"
#include "game/core/FieldAdapters.h"
#include "game/core/Moveable.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(RecoilMovement)

void RecoilMovement::Visit(FieldVisitor& visitor) {
    visitor.Field("_enabled", _enabled);
    visitor.Field("_recoilCurve", _recoilCurve);
    visitor.Field("_recoilDuration", _recoilDuration);
    visitor.Field("_recoilSelf", _recoilSelf);
    visitor.Field("_objectsToApplyRecoilAnimation", _objectsToApplyRecoilAnimation);
    visitor.Field("_moveableObjectsLocked", _moveableObjectsLocked);
    visitor.Field("_blocksLandableLocked", _blocksLandableLocked);
    visitor.Field("_objectsToRecoilOriginalPosition", _objectsToRecoilOriginalPosition);
    VisitTimestamp(visitor, "_recoilTimeStart", _recoilTimeStart);
    VisitBusyFlag(visitor, "_currentlyPlayingRecoil", _currentlyPlayingRecoil);
    visitor.Field("_recoilDirection", _recoilDirection);
}

void RecoilMovement::Start() {
    undoConnection_ = ActionManager::OnGoingToPerformUndo.Connect([this] { AbortRecoil(); });
}

void RecoilMovement::StartRecoil(Vector3 recoilDirection, const std::vector<GameObject*>& objectsToRecoilWith) {
    // Checked only here, so disabling recoil does not cut short one that is already running.
    if (!_enabled) return;
    // A body still sliding would get its mid-path position for its rest and be put back there.
    const auto moving = [](const GameObject* object) {
        const Moveable* moveable = object ? object->GetComponent<Moveable>() : nullptr;
        return moveable && moveable->IsCurrentlyMoving();
    };
    if (moving(&gameObject()) || std::any_of(objectsToRecoilWith.begin(), objectsToRecoilWith.end(), moving)) return;
    // A restart must release what the running recoil holds, or its objects stay locked and displaced.
    EndRecoil();
    std::vector<GameObject*> participants;
    for (GameObject* object : objectsToRecoilWith)
        if (object) participants.push_back(object);
    // This object takes part in the locking even when _recoilSelf is off and it is not displaced.
    participants.push_back(&gameObject());

    // Cleared only after EndRecoil above, which still needs the old entries to restore and unlock.
    _objectsToApplyRecoilAnimation.clear();
    _objectsToRecoilOriginalPosition.clear();
    _moveableObjectsLocked.clear();
    _blocksLandableLocked.clear();

    _recoilDirection = recoilDirection;
    _currentlyPlayingRecoil = true;
    _recoilTimeStart = Time::WallClock();

    if (_recoilSelf) {
        // Each object is added together with its position, which keeps index i matching in both
        // lists.
        _objectsToApplyRecoilAnimation.emplace_back(gameObject());
        _objectsToRecoilOriginalPosition.push_back(transform().position());
    }
    for (GameObject* object : objectsToRecoilWith) {
        if (!object) continue;
        _objectsToApplyRecoilAnimation.emplace_back(object);
        _objectsToRecoilOriginalPosition.push_back(object->transform().position());
    }
    for (GameObject* participant : participants) {
        if (auto* moveable = participant->GetComponent<Moveable>()) {
            moveable->SetOngoingRecoil(*this);
            _moveableObjectsLocked.emplace_back(moveable);
        }
        if (auto* block = participant->GetComponent<BlockBase>()) {
            block->ToggleLandableLock(true, this);
            _blocksLandableLocked.emplace_back(block);
        }
    }
}

void RecoilMovement::Update() {
    if (!_currentlyPlayingRecoil) return;
    const float elapsed = static_cast<float>(Time::WallClock() - _recoilTimeStart);
    // The curve is read in seconds since the start, not as a fraction of _recoilDuration. With
    // direction (0, 0, 1) and a curve value of 0.2, an object resting at (3, 0, 5) is placed at
    // (3, 0, 5.2). Adding to the rest position rather than the current one keeps offsets from
    // piling up over frames.
    const Vector3 offset = _recoilDirection * _recoilCurve.Evaluate(elapsed);
    for (std::size_t i = 0; i < _objectsToApplyRecoilAnimation.size(); ++i)
        if (GameObject* object = _objectsToApplyRecoilAnimation[i].get())
            object->transform().SetPosition(_objectsToRecoilOriginalPosition[i] + offset);
    // On the last frame the offset just written is replaced at once by the exact rest position, so
    // the curve need not finish at zero.
    if (elapsed > _recoilDuration) EndRecoil();
}

void RecoilMovement::EndRecoil() {
    // Ending twice would put objects back at rest positions they have long left.
    if (!_currentlyPlayingRecoil) return;
    _currentlyPlayingRecoil = false;
    for (std::size_t i = 0; i < _objectsToApplyRecoilAnimation.size(); ++i)
        if (GameObject* object = _objectsToApplyRecoilAnimation[i].get())
            object->transform().SetPosition(_objectsToRecoilOriginalPosition[i]);
    // Passes the same owner that StartRecoil gave when it set the lock.
    for (const auto& block : _blocksLandableLocked)
        if (block) block->ToggleLandableLock(false, this);
}

void RecoilMovement::AbortRecoil() { EndRecoil(); }

}  // namespace jorvel
