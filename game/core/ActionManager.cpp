/*
 * Keeps the player's turns as a stack and undoes the newest one on request. AddPlayerEvent pushes
 * at the back; the input action and the touch event both lead to PerformUndo, which lets
 * UndoNewestTurn pop one turn and run its callbacks. The list is static while the input
 * connections belong to the instance, so it is cleared explicitly in Start, before a new scene
 * loads and on an engine reset.
 */
#include "game/core/ActionManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/input/InputAction.h"
#include "engine/math/Random.h"
#include "engine/render/Animator.h"
#include "engine/serialize/StateDump.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/core/FieldAdapters.h"
#include "game/core/Moveable.h"
#include "game/core/MovementLock.h"
#include "game/core/PlayerEvent.h"
#include "game/input/TouchInputManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(ActionManager)

namespace {
const bool undoCountRegistered = [] {
    StateDump::SetUndoCount([] { return static_cast<int>(ActionManager::PlayerEvents.size()); });
    return true;
}();
}  // namespace

// These members are static and would otherwise carry turns, listeners and the old instance across
// an engine reset.
const bool ActionManager::resetRegistered_ = [] {
    Engine::RegisterReset([] {
        PlayerEvents.clear();
        OnGoingToPerformUndo.Clear();
        instance_.reset();
    });
    return true;
}();

void ActionManager::Visit(FieldVisitor& visitor) {
    visitor.Field("_undoInput", _undoInput);
    visitor.Field("_reverseEffectAnimator", _reverseEffectAnimator);
    visitor.Field("_audioSource", _audioSource);
    visitor.Field("_reverseSound", _reverseSound);
    visitor.Field("_sceneTransitionManager", _sceneTransitionManager);
    VisitRecords(visitor, "PlayerEvents", PlayerEvents);
}

void ActionManager::Awake() {
    if (instance_ && instance_.get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance_ = Ref<ActionManager>(this);
}

void ActionManager::Start() {
    // A duplicate rejected in Awake must not clear the turns or connect to the input a second
    // time.
    if (instance_.get() != this) return;
    PlayerEvents.clear();
    _sceneTransitionManager = Ref(FindObjectOfType<SceneTransitionManager>());
    if (InputAction* undo = _undoInput.Resolve())
        undoInput_ = undo->performed.Connect([this](const InputAction::CallbackContext&) { PerformUndo(); });
    if (TouchInputManager* touch = TouchInputManager::Instance())
        touchUndo_ = touch->OnUndoInput.Connect([this] { PerformUndo(); });
    if (_sceneTransitionManager)
        sceneChange_ = _sceneTransitionManager->OnGoingToLoadNewScene.Connect(
            [this](const std::string& sceneName, SceneTransitionManager::TransitionEvent transitionEvent) {
                CleanupForNextScene(sceneName, transitionEvent);
            });
}

void ActionManager::CleanupForNextScene(const std::string&, SceneTransitionManager::TransitionEvent) {
    PlayerEvents.clear();
    undoInput_.Disconnect();
}

// The connected lambdas capture this, so none of them may stay connected once the object is gone.
void ActionManager::OnDestroy() {
    undoInput_.Disconnect();
    touchUndo_.Disconnect();
    sceneChange_.Disconnect();
}

// The turn must not be null, since UndoNewestTurn reads its entries directly.
void ActionManager::AddPlayerEvent(std::shared_ptr<PlayerEvent> eventToAdd) {
    PlayerEvents.push_back(std::move(eventToAdd));
}

void ActionManager::PerformUndo() {
    if (GlitchHoldsAPlayer()) return;
    UndoNewestTurn();
}

// Acts only if the given turn is the very object on top of the stack, so an older or already
// undone turn is left alone. Unlike PerformUndo it does not ask about the glitch lock.
void ActionManager::PerformUndoOfTurn(const std::shared_ptr<PlayerEvent>& turn) {
    if (turn && !PlayerEvents.empty() && PlayerEvents.back() == turn) UndoNewestTurn();
}

// Only a lock held under GlitchLockId counts; a Moveable locked under another id does not block
// the undo.
bool ActionManager::GlitchHoldsAPlayer() {
    return AnyObjectOfType<Moveable>(
        [](const Moveable& mover) { return MovementLock::IsSet(mover._movementLocks, GlitchLockId); });
}

void ActionManager::UndoNewestTurn() {
    if (PlayerEvents.empty()) return;
    PlayUndoEffects();
    // Listeners are called while the turn is still on the stack. It is taken off before the
    // callbacks run, and the local pointer keeps it alive until they are done.
    OnGoingToPerformUndo.Invoke();
    const std::shared_ptr<PlayerEvent> turn = std::move(PlayerEvents.back());
    PlayerEvents.pop_back();
    // Newest first, so that a block changed twice in one turn ends in the state the turn found it in.
    for (auto entry = turn->ActionEvents.rbegin(); entry != turn->ActionEvents.rend(); ++entry)
        if (entry->UndoCallback && entry->Data) entry->UndoCallback(*entry->Data);
}

void ActionManager::PlayUndoEffects() {
    if (_reverseEffectAnimator) _reverseEffectAnimator->SetTrigger("Play");
    if (_audioSource) {
        _audioSource->pitch = Random::Range(0.9f, 1.0f);
        if (_reverseSound) _audioSource->PlayOneShot(_reverseSound);
    }
}

}  // namespace jorvel
