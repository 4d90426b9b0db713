/*
 * Runs an opening walkthrough as a state machine whose current step is _activeTutorial. Start
 * locks movement, begins the current step's routine and connects touch events and input actions to
 * the handlers. A handler moves on only from the step it belongs to, and SetNewActiveTutorial
 * records the new step and starts its routine, which completes the previous hint. Both final steps
 * unlock movement, while Update controls the move hint by itself.
 */
#include "game/ui/TutorialSessionStart.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/core/Moveable.h"
#include "game/core/PlayerMovementManager.h"
#include "game/input/TouchInputManager.h"
#include "game/ui/TutorialUI.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(TutorialSessionStart)

namespace {

constexpr float kFirstHintDelay = 4.0f;
constexpr float kCompleteDelay = 0.5f;
constexpr float kNextHintDelay = 1.5f;

void Show(const Ref<TutorialUI>& panel) {
    if (panel) panel->ToggleShow(true);
}

void Complete(const Ref<TutorialUI>& panel) {
    if (panel) panel->MarkAsComplete();
}

}  // namespace

void TutorialSessionStart::Start() {
    // Each step waits before it acts, so the lock taken on the next line comes ahead of any
    // unlock, even if the walkthrough begins at MovePlayer.
    StartRoutine(StepRoutine(_activeTutorial));
    ToggleMovementLock(true);
    if (TouchInputManager* touch = TouchInputManager::Instance()) {
        listeners_.emplace_back(touch->OnCameraRotation.Connect([this](Vector2 delta) { OnCameraMoved(delta); }));
        listeners_.emplace_back(touch->OnZoom.Connect([this](float zoom) { OnCameraZoomedTouch(zoom); }));
        listeners_.emplace_back(touch->OnDirectionInput.Connect([this](Vector3 direction) { OnDirectionChanged(direction); }));
    }
    ListenToActions(_cameraMovementActionReferences, &TutorialSessionStart::OnCameraMoved);
    ListenToActions(_cameraZoomActionReferences, &TutorialSessionStart::OnCameraZoomed);
    ListenToActions(_playerDirectionReference, &TutorialSessionStart::OnDirectionChanged);
}

void TutorialSessionStart::ListenToActions(const std::vector<InputActionReference>& references,
                                           void (TutorialSessionStart::*callback)()) {
    for (const InputActionReference& reference : references)
        if (InputAction* action = reference.Resolve())
            listeners_.emplace_back(
                action->performed.Connect([this, callback](const InputAction::CallbackContext&) { (this->*callback)(); }));
}

void TutorialSessionStart::ToggleMovementLock(bool locked) {
    if (!_playerMovementManager) return;
    if (Moveable* mover = _playerMovementManager->GetComponent<Moveable>()) mover->ToggleMovementLock(locked, LockId);
}

void TutorialSessionStart::Update() {
    // During MovePlayer the hint comes and goes with the validity of the current landing target;
    // the flag set by MovePlayerTouch keeps it on regardless.
    const bool wanted = (IsAtTutorial(Tutorial::MovePlayer) && _playerMovementManager &&
                         _playerMovementManager->IsCurrentPotentialLandableValid()) ||
                        _shouldAlwaysShowMoveUI;
    // An empty optional equals neither true nor false, so the first Update passes on the wanted
    // state even if it is false. Later ones act only on a change.
    if (moveUIRequested_ == wanted) return;
    moveUIRequested_ = wanted;
    if (_playerMoveUI) _playerMoveUI->ToggleShow(wanted);
}

void TutorialSessionStart::SetNewActiveTutorial(Tutorial tutorial) {
    // The step changes at once, ahead of the routine's delays, so further events from the same
    // action find another step active and are ignored.
    _activeTutorial = tutorial;
    StartRoutine(StepRoutine(tutorial));
}

void TutorialSessionStart::OnCameraMoved() {
    if (IsAtTutorial(Tutorial::MoveCamera)) SetNewActiveTutorial(Tutorial::Zoom);
}

void TutorialSessionStart::OnCameraZoomed() {
    if (IsAtTutorial(Tutorial::Zoom)) SetNewActiveTutorial(Tutorial::ChangePlayerDirection);
}

void TutorialSessionStart::OnCameraZoomedTouch() {
    // Touch zoom leads to MovePlayerTouch, whereas OnCameraZoomed leads to ChangePlayerDirection.
    // Whichever arrives first decides the path, because the step is then no longer Zoom.
    if (IsAtTutorial(Tutorial::Zoom)) SetNewActiveTutorial(Tutorial::MovePlayerTouch);
}

void TutorialSessionStart::OnDirectionChanged() {
    if (IsAtTutorial(Tutorial::ChangePlayerDirection)) SetNewActiveTutorial(Tutorial::MovePlayer);
}

// The panels are taken by value so that the coroutine keeps its own copies across the waits. The
// old hint completes after 0.5 seconds and the next appears 1.5 seconds later, 2 seconds in all.
Routine TutorialSessionStart::CompleteThenShow(Ref<TutorialUI> completed, Ref<TutorialUI> next) {
    co_await Seconds{kCompleteDelay};
    Complete(completed);
    co_await Seconds{kNextHintDelay};
    Show(next);
}

Routine TutorialSessionStart::StepRoutine(Tutorial tutorial) {
    switch (tutorial) {
        case Tutorial::MoveCamera:
            co_await Seconds{kFirstHintDelay};
            Show(_cameraMovementUI);
            break;
        case Tutorial::Zoom: co_await CompleteThenShow(_cameraMovementUI, _cameraZoomUI); break;
        case Tutorial::ChangePlayerDirection: co_await CompleteThenShow(_cameraZoomUI, _playerDirectionUI); break;
        case Tutorial::MovePlayer:
            co_await Seconds{kCompleteDelay};
            Complete(_playerDirectionUI);
            // No next panel is shown here, because Update already handles the move hint during
            // this step.
            ToggleMovementLock(false);
            break;
        case Tutorial::MovePlayerTouch:
            co_await Seconds{kCompleteDelay};
            Complete(_cameraZoomUI);
            co_await Seconds{kNextHintDelay};
            // Set in the same resumption as the unlock, 2 seconds after the zoom, so the lasting
            // hint and the freedom to move arrive together.
            _shouldAlwaysShowMoveUI = true;
            ToggleMovementLock(false);
            break;
    }
}

void TutorialSessionStart::Visit(FieldVisitor& visitor) {
    visitor.Field("_cameraMovementUI", _cameraMovementUI);
    visitor.Field("_cameraZoomUI", _cameraZoomUI);
    visitor.Field("_playerDirectionUI", _playerDirectionUI);
    visitor.Field("_playerMoveUI", _playerMoveUI);
    visitor.Field("_cameraMovementActionReferences", _cameraMovementActionReferences);
    visitor.Field("_cameraZoomActionReferences", _cameraZoomActionReferences);
    visitor.Field("_playerDirectionReference", _playerDirectionReference);
    visitor.Field("_playerMovementManager", _playerMovementManager);
    visitor.Field("_activeTutorial", _activeTutorial);
    visitor.Field("_shouldAlwaysShowMoveUI", _shouldAlwaysShowMoveUI);
}

}  // namespace jorvel
