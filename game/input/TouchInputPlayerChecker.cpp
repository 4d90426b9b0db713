/*
 * Turns finger travel into direction and move requests for the focused player. Each Update picks
 * the touch that may steer, converts its travel to meters, sorts it into a swipe and raises
 * OnDirectionRequest when the chosen swipe changes. Two stored swipes carry the state between
 * frames: the raw one the finger shows, and the one chosen after looking for a landing block. A
 * lift arrives through the helper's LateOnFingerUp and starts a short routine that handles taps,
 * clears both swipes and raises OnMoveRequest. Undo, reset and a scene change clear them without
 * asking for a move.
 */
#include "game/input/TouchInputPlayerChecker.h"

#include "engine/core/Log.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touches.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/camera/Perspective.h"
#include "game/core/FieldAdapters.h"
#include "game/core/Player.h"
#include "game/core/PlayerDirectionIndicator.h"
#include "game/core/PlayerMovementManager.h"
#include "game/core/PlayerSwitchManager.h"
#include "game/core/PlayerTouchCollider.h"
#include "engine/core/FindObjects.h"
#include "game/input/HapticHelper.h"
#include "game/input/TouchExtensions.h"
#include "game/input/TouchInputHelper.h"
#include "game/input/TouchInputUndoChecker.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(TouchInputPlayerChecker)

namespace {

using SwipeDirection = TouchInputPlayerChecker::SwipeDirection;

constexpr float kPlayerTouchRayLength = 500.0f;
constexpr double kTapMaxAge = 0.5;
constexpr double kTapMaxDuration = 0.25;
constexpr double kFingerUpDelay = 0.01;
constexpr double kIndicatorDelay = 0.05;
// The last scene of the dark tower keeps the indicator up between swipes.
constexpr std::string_view kSceneWithPermanentIndicator = "DarkTower_Sublevel_End";

// The limit is on the squared distance, so vectors up to 0.00001 apart count as equal. Lengths are
// not normalized: a direction and its double are different.
bool SameDirection(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }


}  // namespace

// With the default ratio of 0.03, a longer side of 0.15 m gives a trigger of 0.0045 m. The 0.02 m
// cap takes over only above roughly 0.67 m.
float TouchInputPlayerChecker::NormalMoveTriggerMeter() const {
    const float referenceMeters = TouchInputHelper::PixelsToMeters(TouchInputHelper::ScreenReferenceSize());
    return Mathf::Min(_normalMoveRatio * referenceMeters, _normalMoveMaxMeters);
}

float TouchInputPlayerChecker::AltMoveTriggerMeter() const {
    const float referenceMeters = TouchInputHelper::PixelsToMeters(TouchInputHelper::ScreenReferenceSize());
    return Mathf::Min(_normalAltMoveRatio * referenceMeters, _normalAltMoveMaxMeters);
}

jorvel::PlayerMovementManager* TouchInputPlayerChecker::PlayerMovementManager() const {
    if (!_playerSwitchManager) return nullptr;
    jorvel::Player* player = _playerSwitchManager->CurrentFocusedPlayer();
    return player ? player->MovementManager() : nullptr;
}

// Finds the touch by id on every call instead of keeping a pointer. A finger that has lifted or is
// no longer tracked gives null, which ends its hold on the movement.
const Touch* TouchInputPlayerChecker::FingerStartedOnPlayer() const {
    if (_fingerStartedOnPlayer == NoFinger || !InputSystem::Exists()) return nullptr;
    const Touch* touch = InputSystem::Instance().touches().Find(_fingerStartedOnPlayer);
    return touch && touch->isInProgress() ? touch : nullptr;
}

bool TouchInputPlayerChecker::MovementOngoingFromPlayer() const { return FingerStartedOnPlayer() != nullptr; }

bool TouchInputPlayerChecker::MovementIsLocked() const {
    // Before the first lock the time is unset and nothing is locked. A newer lock replaces the
    // older one: 0.2 s set at 10.0 ends at 10.2, but 0.05 s set at 10.1 moves the end to 10.15.
    return _playerMoveLockTime && Time::WallClock() - *_playerMoveLockTime < _lockMoveDuration;
}

void TouchInputPlayerChecker::AbortMovement() {
    if (_moveForwardCoroutine != 0) StopRoutine(_moveForwardCoroutine);
    _moveForwardCoroutine = 0;
}

void TouchInputPlayerChecker::LockMovementInput(float duration) {
    _playerMoveLockTime = Time::WallClock();
    _lockMoveDuration = duration;
}

void TouchInputPlayerChecker::ResetLastChosenDirection() { ForgetSwipe(); }

void TouchInputPlayerChecker::OnUndo() { ForgetSwipe(); }

// Clears both swipes together, since CheckForDirectionInput compares against each in turn. A later
// lift then asks for no move, unless a finger still down has had its travel picked as a swipe
// again.
void TouchInputPlayerChecker::ForgetSwipe() {
    _inputActiveSwipeDirection = SwipeDirection::None;
    _optimalActiveSwipeDirection = SwipeDirection::None;
    StartRoutine(ChangeDirectionIndicatorVisibilityDelayed(SwipeDirection::None));
}

// The larger axis decides. On a 0.15 m side with the default ratios the triggers are 0.0045 m and
// 0.0135 m: a vertical travel of 0.003 gives None, 0.010 Forward and 0.020 Up.
SwipeDirection TouchInputPlayerChecker::GetSwipeDirectionFromTouch(Vector2 s) const {
    const float normal = NormalMoveTriggerMeter();
    const float alt = AltMoveTriggerMeter();
    if (Mathf::Abs(s.x) > Mathf::Abs(s.y)) {
        if (s.x > normal) return SwipeDirection::Right;
        if (s.x < -normal) return SwipeDirection::Left;
        return SwipeDirection::None;
    }
    // An exact diagonal counts as vertical.
    if (s.y > alt) return SwipeDirection::Up;
    if (s.y > normal) return SwipeDirection::Forward;
    if (s.y < -alt) return SwipeDirection::Down;
    if (s.y < -normal) return SwipeDirection::Backward;
    return SwipeDirection::None;
}

SwipeDirection TouchInputPlayerChecker::GetAlternativeSwipeDirection(SwipeDirection swipe) {
    switch (swipe) {
        case SwipeDirection::Forward: return SwipeDirection::Up;
        case SwipeDirection::Up: return SwipeDirection::Forward;
        case SwipeDirection::Backward: return SwipeDirection::Down;
        case SwipeDirection::Down: return SwipeDirection::Backward;
        default: return swipe;
    }
}

Vector3 TouchInputPlayerChecker::GetAlternativeDirection(Vector3 direction) {
    if (SameDirection(direction, Vector3::forward())) return Vector3::up();
    if (SameDirection(direction, Vector3::up())) return Vector3::forward();
    if (SameDirection(direction, Vector3::back())) return Vector3::down();
    if (SameDirection(direction, Vector3::down())) return Vector3::back();
    return direction;
}

// Left, Right and None are their own partners and return without a landing check. If neither
// direction of a pair can be landed on, the swiped one is kept, so the request still goes out and
// the indicator still shows.
SwipeDirection TouchInputPlayerChecker::GetOptimalSwipeDirection(SwipeDirection swipe) const {
    const SwipeDirection partner = GetAlternativeSwipeDirection(swipe);
    if (partner == swipe) return swipe;
    if (IsDirectionLandable(GetDirectionFromSwipe(swipe))) return swipe;
    if (IsDirectionLandable(GetDirectionFromSwipe(partner))) return partner;
    return swipe;
}

// The flip factor here undoes the one CheckForDirectionInput applies to the travel. With a factor
// of -1, a long upward swipe is read as Down, and down times -1 is up again. Without a focused
// player the factor is 1.
Vector3 TouchInputPlayerChecker::GetDirectionFromSwipe(SwipeDirection swipe) const {
    const jorvel::PlayerMovementManager* movement = PlayerMovementManager();
    const float flip = movement ? movement->FlipHorizontalDirectionFactor() : 1.0f;
    switch (swipe) {
        case SwipeDirection::Forward: return Vector3::forward();
        case SwipeDirection::Right: return Vector3::right();
        case SwipeDirection::Backward: return Vector3::back();
        case SwipeDirection::Left: return Vector3::left();
        case SwipeDirection::Up: return Vector3::up() * flip;
        case SwipeDirection::Down: return Vector3::down() * flip;
        case SwipeDirection::None: break;
    }
    return Vector3::zero();
}

bool TouchInputPlayerChecker::IsDirectionLandable(Vector3 direction) const {
    const jorvel::PlayerMovementManager* movement = PlayerMovementManager();
    return movement && movement->CheckIfDirectionIsLandable(movement->DirectionRelativeToCamera(direction));
}

void TouchInputPlayerChecker::PlayHapticFromNewDirection(SwipeDirection swipe) const {
    if (swipe == SwipeDirection::None) return;
    const bool vertical = swipe == SwipeDirection::Up || swipe == SwipeDirection::Down;
    if (vertical && Perspective::Is3D()) HapticHelper::TryPlayHaptic(0.5f, 0.5f);
    else HapticHelper::TryPlayHaptic(0.4f, 1.0f);
}

// Casts a ray from the touch's current position, against the PlayerTouch layer only. Null means no
// camera, no hit, or a struck object that leads to no player.
jorvel::Player* TouchInputPlayerChecker::GetPlayerFromTouch(const Touch& touch) const {
    Camera* camera = Camera::main();
    if (!camera) return nullptr;
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay({touch.screenPosition.x, touch.screenPosition.y, 0.0f}), hit, kPlayerTouchRayLength,
                          LayerMask::GetMask({"PlayerTouch"})))
        return nullptr;
    GameObject& struck = hit.collider->gameObject();
    Log::Info(struck.name());
    // A separate touch collider names the player it stands for; only without one is the struck
    // object itself asked for a Player.
    if (const auto* target = struck.GetComponent<PlayerTouchCollider>(); target && target->Player())
        return target->Player();
    return struck.GetComponent<jorvel::Player>();
}

// A finger that went down on the focused player steers from anywhere on the screen and takes
// precedence. Otherwise exactly one finger must be on the right side; with two or more there, none
// steers.
std::optional<Touch> TouchInputPlayerChecker::GetTouchForMovement() {
    if (const Touch* onPlayer = FingerStartedOnPlayer()) {
        Log::Info("Touch on player tracked");
        return *onPlayer;
    }
    _fingerStartedOnPlayer = NoFinger;
    const auto right = TouchInputHelper::GetTouchesOnRightSideOfScreen(TouchInputHelper::ActiveTouches());
    if (right.size() != 1) return std::nullopt;
    return right.front();
}

void TouchInputPlayerChecker::CheckForDirectionInput() {
    const std::optional<Touch> touch = GetTouchForMovement();
    const jorvel::PlayerMovementManager* movement = PlayerMovementManager();
    if (!touch || !movement) return;
    const float flip = movement->FlipHorizontalDirectionFactor();
    const Vector2 travelled = TouchExtensions::TotalDistanceMeters(*touch);
    const Vector2 swipe = movement->DirectionRoundedToHorizontalCameraAngle({travelled.x, travelled.y * flip});

    const SwipeDirection raw = GetSwipeDirectionFromTouch(swipe);
    // Landing is checked only when the raw swipe changes, not in every frame of a resting finger.
    // Sliding back below the trigger counts as a change to None.
    if (raw == _inputActiveSwipeDirection) return;
    _inputActiveSwipeDirection = raw;
    const SwipeDirection chosen = GetOptimalSwipeDirection(raw);
    // Two raw swipes can lead to the same choice. If only Up has a landing block, Forward already
    // became Up, so pulling on to Up gives no second haptic tick or request.
    if (chosen == _optimalActiveSwipeDirection) return;
    _optimalActiveSwipeDirection = chosen;

    PlayHapticFromNewDirection(chosen);
    OnDirectionChange(GetDirectionFromSwipe(chosen));
    StartRoutine(ChangeDirectionIndicatorVisibilityDelayed(chosen));
}

void TouchInputPlayerChecker::OnDirectionChange(Vector3 direction) {
    const jorvel::PlayerMovementManager* movement = PlayerMovementManager();
    // The current choice is held relative to the camera's view, so the new direction is converted
    // before comparing, while listeners receive it unconverted.
    if (movement && SameDirection(movement->CurrentChosenDirection(), movement->DirectionRelativeToCamera(direction)))
        return;
    OnDirectionRequest.Invoke(direction);
}

void TouchInputPlayerChecker::CheckForPlayerTap() {
    if (!_touchHelper) return;
    // Touches qualify by two limits: lifted within the last 0.5 s, and a duration of 0.25 s. This
    // keeps a long swipe from counting as a tap.
    for (const Touch& touch : _touchHelper->GetAllTouchesEndedWithinDuration(kTapMaxAge, kTapMaxDuration, true)) {
        jorvel::Player* player = GetPlayerFromTouch(touch);
        if (!player) return;
        if (_playerSwitchManager) _playerSwitchManager->FocusPlayer(*player);
    }
}

void TouchInputPlayerChecker::OnFingerDown(const Touch& touch) {
    const jorvel::Player* player = GetPlayerFromTouch(touch);
    // Only the focused player's cube starts a drag. A finger on another one leaves the id alone,
    // and its lift may still count as a tap.
    if (player && player->Focused()) _fingerStartedOnPlayer = touch.touchId;
}

// Started for each stored lift. The swipe survives the short wait because CheckForDirectionInput
// leaves it untouched while no finger steers.
Routine TouchInputPlayerChecker::MoveAfterFingerUp() {
    co_await RealSeconds{kFingerUpDelay};
    CheckForPlayerTap();
    if (_inputActiveSwipeDirection == SwipeDirection::None) co_return;
    // Cleared before the request is raised, so a second lift's routine finds None and does not ask
    // for the same move again.
    _inputActiveSwipeDirection = SwipeDirection::None;
    _optimalActiveSwipeDirection = SwipeDirection::None;
    StartRoutine(ChangeDirectionIndicatorVisibilityDelayed(SwipeDirection::None));
    OnMoveRequest.Invoke();
}

Routine TouchInputPlayerChecker::ChangeDirectionIndicatorVisibilityDelayed(SwipeDirection swipe) {
    co_await RealSeconds{kIndicatorDelay};
    if (!Application::isMobilePlatform() || !_playerSwitchManager) co_return;
    // The player is looked up after the wait, so a focus change in the meantime moves the update
    // to the newly focused player's indicator.
    jorvel::Player* player = _playerSwitchManager->CurrentFocusedPlayer();
    PlayerDirectionIndicator* indicator = player ? player->DirectionIndicator() : nullptr;
    if (!indicator) co_return;
    if (swipe != SwipeDirection::None || SceneManager::GetActiveScene().name() == kSceneWithPermanentIndicator)
        indicator->Show();
    else
        indicator->Hide();
}

void TouchInputPlayerChecker::Awake() {
    // References already set are kept; the rest are looked up on the same object. Start needs
    // both, as it connects only to those it finds.
    if (!_touchHelper) _touchHelper = GetComponent<TouchInputHelper>();
    if (!_touchInputChecker) _touchInputChecker = GetComponent<TouchInputUndoChecker>();
}

void TouchInputPlayerChecker::Start() {
    _playerSwitchManager = FindObjectOfType<PlayerSwitchManager>();
    if (_touchHelper) fingerUp_ = _touchHelper->LateOnFingerUp.Connect([this] { StartRoutine(MoveAfterFingerUp()); });
    if (_touchInputChecker) {
        undoRequested_ = _touchInputChecker->OnUndoInputRequest.Connect([this] { OnUndo(); });
        resetRequested_ = _touchInputChecker->OnResetInputRequest.Connect([this] { OnUndo(); });
    }
    sceneChanged_ = SceneManager::activeSceneChanged().Connect([this](Scene&, Scene&) {
        // The touch layer may outlive the scene whose switch manager it found.
        _playerSwitchManager = FindObjectOfType<PlayerSwitchManager>();
        ForgetSwipe();
    });
    if (InputSystem::Exists())
        fingerDown_ = InputSystem::Instance().touches().onFingerDown.Connect([this](const Touch& touch) { OnFingerDown(touch); });
}

// Running state such as the active swipes and the tracked finger is visited along with the tuning
// values.
void TouchInputPlayerChecker::Visit(FieldVisitor& visitor) {
    visitor.Field("_touchHelper", _touchHelper);
    visitor.Field("_normalMoveRatio", _normalMoveRatio);
    visitor.Field("_normalMoveMaxMeters", _normalMoveMaxMeters);
    visitor.Field("_normalAltMoveRatio", _normalAltMoveRatio);
    visitor.Field("_normalAltMoveMaxMeters", _normalAltMoveMaxMeters);
    visitor.Field("_touchInputChecker", _touchInputChecker);
    visitor.Field("_debugNormalMovement", _debugNormalMovement);
    visitor.Field("_debugAltMovement", _debugAltMovement);
    visitor.Field("_debugCurrentMovement", _debugCurrentMovement);
    visitor.Field("_debugNormalMovementText", _debugNormalMovementText);
    visitor.Field("_debugAltMovementText", _debugAltMovementText);
    visitor.Field("_debugCurrentMovementText", _debugCurrentMovementText);
    visitor.Field("_playerSwitchManager", _playerSwitchManager);
    VisitRoutineId(visitor, "_moveForwardCoroutine", _moveForwardCoroutine);
    VisitOptionalTimestamp(visitor, "_playerMoveLockTime", _playerMoveLockTime);
    visitor.Field("_lockMoveDuration", _lockMoveDuration);
    visitor.Field("_lastChosenDirectionRelativeToCamera", _lastChosenDirectionRelativeToCamera);
    visitor.Field("_inputActiveSwipeDirection", _inputActiveSwipeDirection);
    visitor.Field("_optimalActiveSwipeDirection", _optimalActiveSwipeDirection);
    visitor.Field("_fingerStartedOnPlayer", _fingerStartedOnPlayer);
}

}  // namespace jorvel
