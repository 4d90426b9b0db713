#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace jorvel {

class Image;
class Player;
class PlayerMovementManager;
class PlayerSwitchManager;
class Text;
class TouchInputHelper;
class TouchInputUndoChecker;

// Player gestures on a touch screen. While a finger is down its travel from where it started picks
// one of six directions, shown by the focused player's indicator and confirmed by a haptic tick;
// lifting the finger asks for the move. A short vertical swipe means forward or back and a longer
// one up or down; when the swiped direction has no landing block its partner is taken if that has
// one. A quick tap on a player cube gives it the focus.
class TouchInputPlayerChecker final : public Component {
    JORVEL_COMPONENT(TouchInputPlayerChecker)

    enum class SwipeDirection { None = 0, Forward = 1, Right = 2, Backward = 3, Left = 4, Up = 5, Down = 6 };

    static constexpr int NoFinger = -1;

    // Trigger distances in meters: a ratio of the screen's longer side, capped.
    float NormalMoveTriggerMeter() const;
    float AltMoveTriggerMeter() const;
    // The focused player's move logic; every query goes to it. Null without a focused player.
    jorvel::PlayerMovementManager* PlayerMovementManager() const;
    bool MovementOngoingFromPlayer() const;
    bool MovementIsLocked() const;

    void AbortMovement();
    void LockMovementInput(float duration);
    void ResetLastChosenDirection();
    void OnUndo();

    SwipeDirection GetSwipeDirectionFromTouch(Vector2 swipeDistanceMeter) const;
    SwipeDirection GetOptimalSwipeDirection(SwipeDirection swipe) const;
    Vector3 GetDirectionFromSwipe(SwipeDirection swipe) const;
    bool IsDirectionLandable(Vector3 direction) const;
    void PlayHapticFromNewDirection(SwipeDirection swipe) const;
    jorvel::Player* GetPlayerFromTouch(const Touch& touch) const;
    static SwipeDirection GetAlternativeSwipeDirection(SwipeDirection swipe);
    static Vector3 GetAlternativeDirection(Vector3 direction);

    Event<> OnMoveRequest;
    // A camera-relative direction to choose.
    Event<Vector3> OnDirectionRequest;

    void Visit(FieldVisitor& visitor) override;

    Ref<TouchInputHelper> _touchHelper;
    float _normalMoveRatio = 0.03f;
    float _normalMoveMaxMeters = 0.02f;
    float _normalAltMoveRatio = 0.09f;
    float _normalAltMoveMaxMeters = 0.05f;
    Ref<TouchInputUndoChecker> _touchInputChecker;
    Ref<Image> _debugNormalMovement;
    Ref<Image> _debugAltMovement;
    Ref<Image> _debugCurrentMovement;
    Ref<Text> _debugNormalMovementText;
    Ref<Text> _debugAltMovementText;
    Ref<Text> _debugCurrentMovementText;
    Ref<PlayerSwitchManager> _playerSwitchManager;
    RoutineId _moveForwardCoroutine = 0;
    // Seconds since start-up.
    std::optional<double> _playerMoveLockTime;
    float _lockMoveDuration = 0.2f;
    Vector3 _lastChosenDirectionRelativeToCamera;
    SwipeDirection _inputActiveSwipeDirection = SwipeDirection::None;
    SwipeDirection _optimalActiveSwipeDirection = SwipeDirection::None;
    int _fingerStartedOnPlayer = NoFinger;

protected:
    void Awake() override;
    void Start() override;
    void Update() override { CheckForDirectionInput(); }

private:
    void CheckForDirectionInput();
    std::optional<Touch> GetTouchForMovement();
    void OnDirectionChange(Vector3 direction);
    void ForgetSwipe();
    void CheckForPlayerTap();
    void OnFingerDown(const Touch& touch);
    Routine MoveAfterFingerUp();
    Routine ChangeDirectionIndicatorVisibilityDelayed(SwipeDirection swipe);
    const Touch* FingerStartedOnPlayer() const;

    ScopedConnection fingerUp_;
    ScopedConnection fingerDown_;
    ScopedConnection undoRequested_;
    ScopedConnection resetRequested_;
    ScopedConnection sceneChanged_;
};

}  // namespace jorvel
