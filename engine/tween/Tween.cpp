/*
 * Implements the tween handle: calls are forwarded to a shared TweenCore, and an empty handle gets
 * neutral answers or does nothing. Setters return the handle for chaining. Delay and loops are
 * fixed once the tween has started, callbacks once it is dead. A tween nested in a sequence
 * ignores Kill and Complete, because the sequence decides when it ends.
 */
#include "engine/tween/Tween.h"

#include "engine/math/Mathf.h"
#include "engine/tween/TweenCore.h"

namespace jorvel {

WaitRequest TweenCompletion::ToWait() const {
    // The wait holds only a weak pointer, so it does not keep the tween in memory; a core that is
    // gone counts as finished.
    std::weak_ptr<TweenCore> core = core_;
    return WaitRequest(WaitRequest::Kind::Until, 0.0, [core] {
        auto c = core.lock();
        return !c || c->finished();
    });
}

Tween::Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

bool Tween::IsActive() const {
    const auto& c = Lock();
    return c && c->alive();
}

bool Tween::IsPlaying() const {
    const auto& c = Lock();
    return c && c->alive() && !c->paused;
}

float Tween::Duration(bool includeLoops) const {
    const auto& c = Lock();
    if (!c) return 0.0f;
    // Three loops of 2 seconds give 6. The delay is not included.
    return includeLoops && !c->infinite() ? c->duration() * static_cast<float>(c->loops) : c->duration();
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    const auto& c = Lock();
    return c ? c->ElapsedPercentage(includeLoops) : 0.0f;
}

int Tween::CompletedLoops() const {
    const auto& c = Lock();
    return c ? c->CompletedLoops() : 0;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (const auto& c = Lock()) {
        c->ease = ease;
        c->overshoot = overshootOrAmplitude;
        c->period = period;
        // A curve takes precedence over the named easing, so one set earlier must go for this call
        // to have effect.
        c->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (const auto& c = Lock()) c->curve = curve;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Position is counted from before the delay, so changing it midway would make a running tween
    // jump.
    if (const auto& c = Lock(); c && !c->started()) c->delay = Mathf::Max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // A count of 0 becomes 1 and -5 becomes -1, the single value for endless; for a nested tween
    // any negative count becomes 1.
    if (const auto& c = Lock(); c && !c->started()) {
        // Inside a sequence a part plays its loops once; forever would stall the sequence.
        c->loops = loops < 0 && !c->nested() ? -1 : (loops < 1 ? 1 : loops);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetId(TweenId id) {
    if (const auto& c = Lock()) c->id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(Object& target) {
    if (const auto& c = Lock()) c->SetTarget(target);
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (const auto& c = Lock()) c->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    // A dead tween takes no new callback, so whatever the function captured is not held by a core
    // that will never call it.
    if (const auto& c = Lock(); c && !c->dead()) c->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (const auto& c = Lock(); c && !c->dead()) c->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (const auto& c = Lock(); c && !c->dead()) c->onKill = std::move(callback);
    return *this;
}

Tween& Tween::Pause() {
    // Only Advance looks at this flag. A sequence moves its parts through Goto, so pausing a
    // nested tween does not hold it back.
    if (const auto& c = Lock()) c->paused = true;
    return *this;
}

Tween& Tween::Play() {
    if (const auto& c = Lock()) c->paused = false;
    return *this;
}

void Tween::Kill(bool complete) {
    const auto& c = Lock();
    if (!c || c->nested()) return;
    if (complete) c->Complete();
    else c->Kill();
}

void Tween::Complete() {
    const auto& c = Lock();
    if (c && !c->nested()) c->Complete();
}

}  // namespace jorvel
