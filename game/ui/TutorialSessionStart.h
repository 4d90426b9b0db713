#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionReference.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace jorvel {

class PlayerMovementManager;
class TutorialUI;

// The opening walkthrough: the player stays locked in place while it teaches, one step after the
// other, turning the camera, zooming, choosing a direction and moving. A step advances only on the
// action it asks for. Touch players skip the direction step: their swipe chooses and moves at once.
class TutorialSessionStart final : public Component {
    JORVEL_COMPONENT(TutorialSessionStart)

    static constexpr const char* LockId = "tutorialLock";

    enum class Tutorial { MoveCamera = 10, Zoom = 20, ChangePlayerDirection = 30, MovePlayer = 40, MovePlayerTouch = 41 };

    bool IsAtTutorial(Tutorial tutorial) const { return _activeTutorial == tutorial; }
    void SetNewActiveTutorial(Tutorial tutorial);

    void OnCameraMoved(const InputAction::CallbackContext&) { OnCameraMoved(); }
    void OnCameraMoved(Vector2) { OnCameraMoved(); }
    void OnCameraMoved();
    void OnCameraZoomed(const InputAction::CallbackContext&) { OnCameraZoomed(); }
    void OnCameraZoomed();
    void OnCameraZoomedTouch(float) { OnCameraZoomedTouch(); }
    void OnCameraZoomedTouch();
    void OnDirectionChanged(const InputAction::CallbackContext&) { OnDirectionChanged(); }
    void OnDirectionChanged(Vector3) { OnDirectionChanged(); }
    void OnDirectionChanged();

    void Visit(FieldVisitor& visitor) override;

    Ref<TutorialUI> _cameraMovementUI;
    Ref<TutorialUI> _cameraZoomUI;
    Ref<TutorialUI> _playerDirectionUI;
    Ref<TutorialUI> _playerMoveUI;
    std::vector<InputActionReference> _cameraMovementActionReferences;
    std::vector<InputActionReference> _cameraZoomActionReferences;
    std::vector<InputActionReference> _playerDirectionReference;
    Ref<PlayerMovementManager> _playerMovementManager;
    Tutorial _activeTutorial = Tutorial::MoveCamera;
    bool _shouldAlwaysShowMoveUI = false;

protected:
    void Start() override;
    void Update() override;

private:
    Routine StepRoutine(Tutorial tutorial);
    Routine CompleteThenShow(Ref<TutorialUI> completed, Ref<TutorialUI> next);
    void ListenToActions(const std::vector<InputActionReference>& references, void (TutorialSessionStart::*callback)());
    void ToggleMovementLock(bool locked);

    std::vector<ScopedConnection> listeners_;
    std::optional<bool> moveUIRequested_;
};

}  // namespace jorvel
