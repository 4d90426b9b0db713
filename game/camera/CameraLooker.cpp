/*
 * Serves the queue's look requests one at a time as a chain of routines: go to the target, report
 * arrival, wait, then go on to the next request or back to the player. The flag
 * _isCurrentlyLookingAtObject is held for the whole chain. A request stays in the queue until its
 * look ends.
 */
#include "game/camera/CameraLooker.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/camera/CameraLookAtEvent.h"
#include "game/camera/SmoothFollow.h"
#include "game/core/Player.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(CameraLooker)

void CameraLooker::Update() {
    // The request being served is still queued, so without this test each frame would start it
    // again.
    if (_isCurrentlyLookingAtObject) return;
    if (auto lookEvent = LevelSelectEventQueue::FirstItemOfType<CameraLookAtEvent>()) {
        _isCurrentlyLookingAtObject = true;
        StartLookAtObject(std::move(lookEvent), true);
    }
}

void CameraLooker::StartLookAtObject(std::shared_ptr<CameraLookAtEvent> lookEvent, bool addInitialDelay) {
    StartRoutine(LookAtObject(std::move(lookEvent), addInitialDelay));
}

void CameraLooker::StartLookAtPlayer(std::shared_ptr<CameraLookAtEvent> lookEvent) {
    StartRoutine(LookAtPlayer(std::move(lookEvent)));
}

// The event itself, wherever it now stands: removing item 0 could take another consumer's item.
void CameraLooker::RemoveFromQueue(const std::shared_ptr<CameraLookAtEvent>& lookEvent) {
    // A request that is no longer queued is simply not found, and nothing is erased.
    auto& queue = LevelSelectEventQueue::Queue;
    const auto found = std::find(queue.begin(), queue.end(), lookEvent);
    if (found != queue.end()) queue.erase(found);
}

// Takes the shared pointer by value, which keeps the request alive while the routine is suspended.
Routine CameraLooker::LookAtObject(std::shared_ptr<CameraLookAtEvent> lookEvent, bool addInitialDelay) {
    if (addInitialDelay) co_await Seconds{InitialDelay};
    if (!lookEvent->Target) {
        Log::Error("CameraLooker: Target is null. Skipping it");
        RemoveFromQueue(lookEvent);
        // Frees the looker, so Update can take up the next request.
        _isCurrentlyLookingAtObject = false;
        co_return;
    }
    // With no follower there is no arrival to wait for, so the target counts as reached.
    if (!_smoothFollow) {
        StartRoutine(OnReachedTarget(lookEvent));
        co_return;
    }
    // The callback may run after the looker is gone, so it holds a Ref it can test instead of a
    // bare this.
    Ref<CameraLooker> self(this);
    _smoothFollow->ChangeObjectToFollow(&lookEvent->Target->transform(), [self, lookEvent] {
        if (self) self->StartRoutine(self->OnReachedTarget(lookEvent));
    });
}

Routine CameraLooker::OnReachedTarget(std::shared_ptr<CameraLookAtEvent> lookEvent) {
    // Calling an empty std::function would throw.
    if (lookEvent->OnLookReachedTarget) lookEvent->OnLookReachedTarget();
    co_await Seconds{lookEvent->ExtraDelay};
    StartLookAtPlayer(std::move(lookEvent));
}

Routine CameraLooker::LookAtPlayer(std::shared_ptr<CameraLookAtEvent> lookEvent) {
    co_await Seconds{ReturnDelay};
    // Must come before the search below, which could otherwise find this same request again.
    RemoveFromQueue(lookEvent);
    if (auto next = LevelSelectEventQueue::FirstItemOfType<CameraLookAtEvent>()) {
        // The flag stays set and the camera goes straight to the next target: three queued
        // requests cost one InitialDelay but three ReturnDelays.
        StartLookAtObject(std::move(next), false);
        co_return;
    }
    _isCurrentlyLookingAtObject = false;
    if (_smoothFollow) _smoothFollow->ChangeObjectToFollow(_player ? &_player->transform() : nullptr, nullptr);
}

void CameraLooker::Visit(FieldVisitor& visitor) {
    visitor.Field("_smoothFollow", _smoothFollow);
    visitor.Field("_player", _player);
    visitor.Field("_isCurrentlyLookingAtObject", _isCurrentlyLookingAtObject);
}

}  // namespace jorvel
