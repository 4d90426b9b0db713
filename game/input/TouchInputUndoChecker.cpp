/*
 * Recognises the two-finger undo tap and the two-finger reset hold. The tap is judged when a
 * finger lifts, through the connection made in Start, while the hold is polled in each Update.
 * Both read the shared list of active touches and rely on the touch helper that Awake looks up;
 * without it neither gesture is raised.
 */
#include "game/input/TouchInputUndoChecker.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/core/FieldAdapters.h"
#include "game/input/TouchInputHelper.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(TouchInputUndoChecker)

double TouchInputUndoChecker::SecondsSinceLastUndo() const { return Time::WallClock() - _lastUndoTime; }

void TouchInputUndoChecker::OnFingerUp() { CheckForUndo(); }

// Lifting the first of two fingers stops at the in-progress test; the last lift gets through and
// needs exactly two touches that ended within the margin.
void TouchInputUndoChecker::CheckForUndo() {
    if (!_touchHelper) return;
    const auto& tracked = TouchInputHelper::ActiveTouches();
    if (std::any_of(tracked.begin(), tracked.end(), [](const Touch& touch) { return touch.isInProgress(); })) return;
    if (_touchHelper->GetAllTouchesEndedWithinDuration(_undoMarginSeconds, _undoMarginSeconds, true).size() != 2) return;
    _lastUndoTime = Time::WallClock();
    OnUndoInputRequest.Invoke();
}

// The caller must have checked _touchHelper. Both fingers must be still and down for longer than
// the start duration.
bool TouchInputUndoChecker::HoldConditionMet() const {
    const auto& touches = TouchInputHelper::ActiveTouches();
    if (touches.size() != 2 || !_touchHelper->TouchesStartedTheSameTime(touches)) return false;
    const double now = TouchInputHelper::Now();
    return std::none_of(touches.begin(), touches.end(), [&](const Touch& touch) {
        return _touchHelper->TouchHasMovedSinceStart(touch) || now - touch.startTime <= _durationForLevelResetStart;
    });
}

void TouchInputUndoChecker::CheckForLevelReset() {
    if (!_touchHelper) return;
    if (HoldConditionMet()) {
        if (!_resetLevelOngoing) {
            OnResetInputStart.Invoke();
            // The reset clock starts here, not at touch-down, so the defaults need about 0.5 + 1.5
            // = 2 s of holding in total.
            _resetLevelStart = Time::WallClock();
        }
        std::ostringstream message;
        message << "Time holding two fingers: " << Time::WallClock() - _resetLevelStart;
        Log::Info(message.str());
        _resetLevelOngoing = true;
    } else {
        if (_resetLevelOngoing) OnResetInputEnd.Invoke();
        _resetLevelOngoing = false;
    }
    if (_resetLevelOngoing && Time::WallClock() - _resetLevelStart > _durationForLevelResetEnd) {
        // A completed hold raises the request and not OnResetInputEnd, which reports only a hold
        // broken off early.
        _resetLevelOngoing = false;
        _resetLevelStart = Time::WallClock();
        OnResetInputRequest.Invoke();
    }
}

void TouchInputUndoChecker::Awake() {
    _lastUndoTime = _resetLevelStart = Time::WallClock();
    if (!_touchHelper) _touchHelper = GetComponent<TouchInputHelper>();
}

void TouchInputUndoChecker::Start() {
    if (_touchHelper) fingerUp_ = _touchHelper->LateOnFingerUp.Connect([this] { OnFingerUp(); });
}

void TouchInputUndoChecker::Visit(FieldVisitor& visitor) {
    visitor.Field("_undoMarginSeconds", _undoMarginSeconds);
    visitor.Field("_undoCoolDown", _undoCoolDown);
    visitor.Field("_durationForLevelResetEnd", _durationForLevelResetEnd);
    visitor.Field("_durationForLevelResetStart", _durationForLevelResetStart);
    visitor.Field("_touchHelper", _touchHelper);
    VisitTimestamp(visitor, "_lastUndoTime", _lastUndoTime);
    VisitTimestamp(visitor, "_resetLevelStart", _resetLevelStart);
    visitor.Field("ResetLevelOngoing", _resetLevelOngoing);
}

}  // namespace jorvel
