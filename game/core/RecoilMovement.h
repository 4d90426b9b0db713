#pragma once

#include <vector>

#include "engine/core/BusyFlag.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace jorvel {

class BlockBase;
class Moveable;

// The short bounce after a hit: the struck block and whoever hit it are displaced along the hit by a
// curve, then put back exactly. Participants cannot be landed on meanwhile.
class RecoilMovement final : public Component {
    JORVEL_COMPONENT(RecoilMovement)

    bool CurrentlyPlaying() const { return _currentlyPlayingRecoil; }

    void StartRecoil(Vector3 recoilDirection, const std::vector<GameObject*>& objectsToRecoilWith);
    void EndRecoil();
    void AbortRecoil();
    void ToggleRecoilEnabled(bool enabled) { _enabled = enabled; }

    void Visit(FieldVisitor& visitor) override;

    bool _enabled = true;
    AnimationCurve _recoilCurve = AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    float _recoilDuration = 0.5f;
    bool _recoilSelf = true;
    std::vector<Ref<GameObject>> _objectsToApplyRecoilAnimation;
    std::vector<Ref<Moveable>> _moveableObjectsLocked;
    std::vector<Ref<BlockBase>> _blocksLandableLocked;
    std::vector<Vector3> _objectsToRecoilOriginalPosition;
    double _recoilTimeStart = 0.0;
    BusyFlag _currentlyPlayingRecoil;
    Vector3 _recoilDirection = Vector3::forward();

protected:
    void Start() override;
    void Update() override;

private:
    ScopedConnection undoConnection_;
};

}  // namespace jorvel
