#include "game/input/TouchInputManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/input/TouchInputCameraChecker.h"
#include "game/input/TouchInputHelper.h"
#include "game/input/TouchInputPlayerChecker.h"
#include "game/input/TouchInputUndoChecker.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(TouchInputManager)

namespace {

// Touch-screen buttons hold back player moves this long.
constexpr float kButtonMoveLockSeconds = 0.2f;

}  // namespace

const bool TouchInputManager::resetRegistered_ = [] {
    Engine::RegisterReset([] { instance_.reset(); });
    return true;
}();

bool TouchInputManager::MovementIsOk() const {
    if (_touchUndoChecker && (_touchUndoChecker->CoolDownActive() || _touchUndoChecker->ResetLevelOngoing()))
        return false;
    return !_touchInputCameraChecker || _touchInputCameraChecker->ZoomAllowsPlayerMovement();
}

bool TouchInputManager::RotationIsOk() const {
    if (_touchInputCameraChecker && _touchInputCameraChecker->ZoomOngoing()) return false;
    return !_touchPlayerChecker || !_touchPlayerChecker->MovementOngoingFromPlayer();
}

void TouchInputManager::OnDirectionRequest(Vector3 direction) { OnDirectionInput.Invoke(direction); }

void TouchInputManager::OnPlayerMovementRequest() {
    if (MovementIsOk()) OnMoveInput.Invoke();
}

void TouchInputManager::OnUndoRequest() {
    if (_touchPlayerChecker) _touchPlayerChecker->AbortMovement();
    OnUndoInput.Invoke();
}

void TouchInputManager::OnResetLevelStartRequest() { OnResetLevelStart.Invoke(); }

void TouchInputManager::OnResetLevelEndRequest() { OnResetLevelEnd.Invoke(); }

void TouchInputManager::OnResetLevelRequest() { OnResetLevelPerformed.Invoke(); }

void TouchInputManager::OnRotateCameraRequest(Vector2 delta) {
    if (!RotationIsOk()) return;
    Log::Info("Rotation triggered from touch");
    OnCameraRotation.Invoke(delta);
}

void TouchInputManager::OnZoomRequest(float spread) { OnZoom.Invoke(spread); }

void TouchInputManager::OnZoomEndRequest() { OnZoomEnd.Invoke(); }

void TouchInputManager::BeforeButtonInput() {
    if (!_touchPlayerChecker) return;
    _touchPlayerChecker->AbortMovement();
    _touchPlayerChecker->LockMovementInput(kButtonMoveLockSeconds);
}

void TouchInputManager::OnTouchMenuClicked() {
    BeforeButtonInput();
    OnMenuInput.Invoke();
}

void TouchInputManager::OnTouchPerspectiveClicked() {
    BeforeButtonInput();
    OnPerspectiveChange.Invoke();
}

void TouchInputManager::OnTouchSwitchPlayerClicked() {
    BeforeButtonInput();
    OnSwitchPlayerInput.Invoke();
}

void TouchInputManager::Awake() {
    if (instance_ && instance_.get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance_ = Ref<TouchInputManager>(this);
    if (!_touchHelper) _touchHelper = GetComponent<TouchInputHelper>();
    if (!_touchUndoChecker) _touchUndoChecker = GetComponent<TouchInputUndoChecker>();
    if (!_touchPlayerChecker) _touchPlayerChecker = GetComponent<TouchInputPlayerChecker>();
    if (!_touchInputCameraChecker) _touchInputCameraChecker = GetComponent<TouchInputCameraChecker>();
}

void TouchInputManager::Start() {
    if (instance_.get() != this) return;
    if (TouchInputUndoChecker* undo = _touchUndoChecker.get()) {
        requests_.emplace_back(undo->OnUndoInputRequest.Connect([this] { OnUndoRequest(); }));
        requests_.emplace_back(undo->OnResetInputStart.Connect([this] { OnResetLevelStartRequest(); }));
        requests_.emplace_back(undo->OnResetInputEnd.Connect([this] { OnResetLevelEndRequest(); }));
        requests_.emplace_back(undo->OnResetInputRequest.Connect([this] { OnResetLevelRequest(); }));
    }
    if (TouchInputPlayerChecker* player = _touchPlayerChecker.get()) {
        requests_.emplace_back(player->OnMoveRequest.Connect([this] { OnPlayerMovementRequest(); }));
        requests_.emplace_back(player->OnDirectionRequest.Connect([this](Vector3 d) { OnDirectionRequest(d); }));
    }
    if (TouchInputCameraChecker* camera = _touchInputCameraChecker.get()) {
        requests_.emplace_back(camera->OnCameraRotationRequest.Connect([this](Vector2 d) { OnRotateCameraRequest(d); }));
        requests_.emplace_back(camera->OnZoomRequest.Connect([this](float spread) { OnZoomRequest(spread); }));
        requests_.emplace_back(camera->OnZoomEnd.Connect([this] { OnZoomEndRequest(); }));
    }
}

void TouchInputManager::Visit(FieldVisitor& visitor) {
    visitor.Field("_touchHelper", _touchHelper);
    visitor.Field("_touchUndoChecker", _touchUndoChecker);
    visitor.Field("_touchPlayerChecker", _touchPlayerChecker);
    visitor.Field("_touchInputCameraChecker", _touchInputCameraChecker);
}

}  // namespace jorvel
