/*
 * Tracks a component's enabled state and hands its destruction, routines and delayed calls to the
 * Engine and its Scheduler. enabled_ is what was asked for, while enabledState_ records whether
 * OnEnable has taken effect; destruction is only queued here and carried out by the Engine later.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace jorvel {

Component::~Component() {
    // Without an Engine there are no lists or scheduler to leave.
    if (!Engine::Exists()) return;
    Engine& engine = Engine::Current();
    engine.UnregisterComponent(*this);
    engine.scheduler().StopAll(*this);
    engine.scheduler().CancelInvokes(*this);
}

std::uint8_t Component::FramePhases() const { return FramePhase::All; }

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Until awoken_ is set, or once destruction is requested, only enabled_ changes and no
    // callback runs.
    if (!awoken_ || destroyRequested_) return;
    if (enabled && gameObject_->activeInHierarchy() && !enabledState_) {
        // Set before the callback, so that an OnEnable that disables its own component still gets
        // a matching OnDisable. The start queued afterwards is then skipped by RunStarts.
        enabledState_ = true;
        OnEnable();
        Engine::Current().QueueStart(*this);
    } else if (!enabled && enabledState_) {
        enabledState_ = false;
        OnDisable();
    }
}

void Component::RequestDestroy() {
    if (destroyRequested_) return;
    if (gameObject_->transform_ == this) {
        Log::Error("A Transform cannot be destroyed; destroy its GameObject instead");
        return;
    }
    destroyRequested_ = true;
    Engine::Current().QueueDestroy(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!gameObject_->activeInHierarchy()) {
        Log::Error("Routine couldn't be started because the game object '" + name() + "' is inactive");
        return 0;
    }
    return Engine::Current().scheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Engine::Current().scheduler().Stop(id); }

void Component::StopAllRoutines() { Engine::Current().scheduler().StopAll(*this); }

void Component::Invoke(std::function<void()> call, float delay) {
    Engine::Current().scheduler().Invoke(*this, std::move(call), delay, 0.0);
}

void Component::InvokeRepeating(std::function<void()> call, float delay, float interval) {
    Engine::Current().scheduler().Invoke(*this, std::move(call), delay, interval);
}

void Component::CancelInvoke() { Engine::Current().scheduler().CancelInvokes(*this); }

void ComponentCalls::Start(Component& c) {
    // Set before the call, so a second entry in the start queue cannot run Start again, even if
    // Start itself disables and re-enables the component.
    c.started_ = true;
    c.Start();
}

}  // namespace jorvel
