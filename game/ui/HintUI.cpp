/*
 * Looks up the next step of the level's stored solution and shows it to the player. Start loads
 * the solution by scene name and connects both the input action and the touch button to ShowHint.
 * That method asks CurrentHint for the entry matching the puzzle's present state, then either
 * turns the focused player's chosen direction or picks a line of text. Say puts the line on screen
 * and starts a countdown, which Update runs down until it clears the text.
 */
#include "game/ui/HintUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"
#include "engine/input/InputAction.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/camera/Perspective.h"
#include "game/core/Moveable.h"
#include "game/core/PlayerMovementManager.h"
#include "game/core/PlayerSwitchManager.h"
#include "game/levels/PuzzleState.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(HintUI)

namespace {

// Turns a sign and an axis into a unit vector: "+x" gives (1, 0, 0) and "-z" gives (0, 0, -1).
// Anything else, such as the step name "Undo", gives nullopt, which lets ShowHint go on to its
// named steps.
std::optional<Vector3> WorldDirection(const std::string& hint) {
    if (hint.size() != 2 || (hint[0] != '+' && hint[0] != '-')) return std::nullopt;
    const float sign = hint[0] == '+' ? 1.0f : -1.0f;
    switch (hint[1]) {
        case 'x': return Vector3(sign, 0, 0);
        case 'y': return Vector3(0, sign, 0);
        case 'z': return Vector3(0, 0, sign);
        default: return std::nullopt;
    }
}

}  // namespace

void HintUI::Visit(FieldVisitor& visitor) {
    visitor.Field("_hintInput", _hintInput);
    visitor.Field("_touchButton", _touchButton);
    visitor.Field("_text", _text);
    visitor.Field("_messageSeconds", _messageSeconds);
    visitor.Field("_messageTimeLeft", _messageTimeLeft);
}

void HintUI::Start() {
    solution_ = LevelSolution::Load(SceneManager::GetActiveScene().name());
    if (InputAction* hint = _hintInput.Resolve())
        hint_ = hint->performed.Connect([this](const InputAction::CallbackContext&) { ShowHint(); });
    if (_touchButton) {
        touch_ = _touchButton->onClick.Connect([this] { ShowHint(); });
        // Menus and hubs have nothing to hint at.
        _touchButton->gameObject().SetActive(solution_.has_value());
    }
    Say("");
}

void HintUI::OnDestroy() {
    hint_.Disconnect();
    touch_.Disconnect();
}

void HintUI::Update() {
    if (_messageTimeLeft <= 0.0f) return;
    // Unscaled time, so the message also runs out while the time scale is zero.
    _messageTimeLeft -= Time::unscaledDeltaTime();
    if (_messageTimeLeft <= 0.0f) Say("");
}

void HintUI::Say(const std::string& message) {
    if (_text) _text->text = message;
    // An empty message sets the time to zero, which makes Update return early until the next
    // message.
    _messageTimeLeft = message.empty() ? 0.0f : _messageSeconds;
}

// Tries the exact state first and, in 3D only, the same state under each of the four 3D views.
// Empty stands both for no solution and for an unknown state; ShowHint tells them apart by testing
// solution_ beforehand.
std::string HintUI::CurrentHint() const {
    if (!solution_) return {};
    auto found = solution_->hints.find(PuzzleState::Key());
    if (found != solution_->hints.end()) return found->second;
    // The 3D view plays the same whichever way the camera was turned; only the flat view it
    // leads to differs.
    if (Perspective::Is3D())
        for (const char* view : {"3D +z", "3D +x", "3D -z", "3D -x"})
            if (auto other = solution_->hints.find(PuzzleState::KeyWithView(view)); other != solution_->hints.end())
                return other->second;
    return {};
}

void HintUI::ShowHint() {
    PlayerMovementManager* movement = PlayerSwitchManager::FocusedMovementInScene();
    if (!solution_ || !movement) return Say("NO HINT FOR THIS LEVEL");
    // A request during a move is dropped without a message, and any message already on screen
    // stays.
    if (movement->Moveable() && movement->Moveable()->IsCurrentlyMoving()) return;
    const std::string hint = CurrentHint();
    if (hint.empty()) return Say("NO HINT FROM HERE");
    if (hint == "Undo") return Say("THE GOAL CANNOT BE REACHED FROM HERE: UNDO");
    if (std::optional<Vector3> direction = WorldDirection(hint)) {
        // The hint is given by setting the chosen direction itself; the text only refers the
        // player to the line.
        movement->_currentChosenDirection = *direction;
        return Say("HINT: SLIDE WHERE THE LINE POINTS");
    }
    if (hint == "SwitchPlayer") return Say("HINT: SWITCH TO THE OTHER CUBE");
    if (hint == "TogglePerspective") return Say(Perspective::Is3D() ? "HINT: SWITCH TO THE FLAT VIEW" : "HINT: SWITCH BACK TO 3D");
    // The last branch takes every hint not matched above, so a new step name needs its own test
    // before this line or it will read as a turn to the right.
    Say(hint == "RotateLeft" ? "HINT: TURN THE FLAT VIEW LEFT" : "HINT: TURN THE FLAT VIEW RIGHT");
}

}  // namespace jorvel
