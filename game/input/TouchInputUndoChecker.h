#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace jorvel {

class TouchInputHelper;

// Two-finger gestures on the whole screen: a quick tap asks for an undo, holding both fingers still
// asks for a level reset, with start and cancel notifications for the reset widget.
class TouchInputUndoChecker final : public Component {
    JORVEL_COMPONENT(TouchInputUndoChecker)

    double SecondsSinceLastUndo() const;
    bool CoolDownActive() const { return SecondsSinceLastUndo() < _undoCoolDown; }
    bool ResetLevelOngoing() const { return _resetLevelOngoing; }

    void OnFingerUp();
    void CheckForUndo();
    void CheckForLevelReset();

    Event<> OnUndoInputRequest;
    Event<> OnResetInputRequest;
    Event<> OnResetInputStart;
    Event<> OnResetInputEnd;

    void Visit(FieldVisitor& visitor) override;

    float _undoMarginSeconds = 0.2f;
    float _undoCoolDown = 0.2f;
    float _durationForLevelResetEnd = 1.5f;
    float _durationForLevelResetStart = 0.5f;
    Ref<TouchInputHelper> _touchHelper;
    // Wall clock.
    double _lastUndoTime = 0.0;
    double _resetLevelStart = 0.0;
    bool _resetLevelOngoing = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override { CheckForLevelReset(); }

private:
    bool HoldConditionMet() const;

    ScopedConnection fingerUp_;
};

}  // namespace jorvel
