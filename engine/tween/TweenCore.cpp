/*
 * Runs one tween from its delay through its loops to its death. Advance adds time and calls Goto,
 * which turns a position into a loop number and an eased fraction for the derived Apply. Death
 * comes by Finish, Kill or DropSilently, and each works once, since dead_ is set before any
 * callback runs. Sequences call Goto directly and handle updates and completion of their parts
 * themselves.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>

namespace jorvel {

void TweenCore::SetTarget(Object& target) {
    // The address stays set after the object is gone, which tells a lost target from one that was
    // never given.
    targetKey_ = &target;
    target_ = Ref<Object>(target);
}

float TweenCore::Eased(float fraction) const {
    if (curve) return curve->Evaluate(fraction);
    return Eases::Evaluate(ease, fraction, overshoot, period);
}

bool TweenCore::Goto(float t) {
    if (dead_) return false;
    if (targetKey_ && !target_) {
        DropSilently();
        return false;
    }
    position_ = t;
    if (t < delay) {
        // Rewound before its start by a looping sequence.
        if (started_) Apply(Eased(0.0f), 0);
        return true;
    }
    if (!started_) {
        started_ = true;
        Startup();
    }
    float local = t - delay;
    int loop = 0;
    // Stays 1 for a zero duration, so such a tween goes straight to its end.
    float fraction = 1.0f;
    if (duration_ > 0.0f) {
        // With duration 2, 3 loops and delay 1, t = 4 gives loop 1 and fraction 0.5. At t = 7 the
        // quotient is 3, so the loop is held at 2 and the fraction comes to 1, not 0 of a fourth
        // loop.
        loop = static_cast<int>(std::floor(local / duration_));
        if (!infinite() && loop >= loops) loop = loops - 1;
        fraction = Mathf::Min((local - loop * duration_) / duration_, 1.0f);
    } else if (!infinite()) {
        loop = loops - 1;
    }
    // Odd loops run backwards, so an even number of loops ends at the start value.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1.0f - fraction;
    Apply(Eased(fraction), loop);
    // Apply may run callbacks that kill this tween; callers must then stop.
    return !dead_;
}

void TweenCore::Advance(float dt) {
    if (dead_ || paused) return;
    float end = timelineLength();
    float t = position_ + dt;
    if (!Goto(infinite() ? t : Mathf::Min(t, end))) return;
    position_ = t;
    if (started_ && onUpdate) onUpdate();
    if (!dead_ && !infinite() && t >= end) Finish();
}

void TweenCore::Complete() {
    if (dead_) return;
    float end = timelineLength();
    if (infinite() && duration_ > 0.0f) {
        // The end of the loop under way.
        float local = Mathf::Max(position_ - delay, 0.0f);
        end = delay + (std::floor(local / duration_) + 1.0f) * duration_;
    }
    if (!Goto(end)) return;
    Finish();
}

void TweenCore::Finish() {
    if (dead_) return;
    // Both flags are set first, so a Kill or Complete from inside onComplete returns at once.
    completed_ = true;
    dead_ = true;
    if (onComplete) onComplete();
    OnDeath(false);
    if (onKill) onKill();
}

void TweenCore::Kill() {
    if (dead_) return;
    dead_ = true;
    OnDeath(false);
    if (onKill) onKill();
}

void TweenCore::DropSilently() {
    if (dead_) return;
    dead_ = true;
    OnDeath(true);
}

void TweenCore::Release() {
    onUpdate = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
    target_.reset();
}

float TweenCore::ElapsedPercentage(bool includeLoops) const {
    // A killed tween skips this and keeps reporting the progress at which it stopped.
    if (completed_ && dead_) return 1.0f;
    float local = Mathf::Max(position_ - delay, 0.0f);
    if (duration_ <= 0.0f) return started_ ? 1.0f : 0.0f;
    if (includeLoops && !infinite()) return Mathf::Clamp01(local / (duration_ * loops));
    float loop = std::floor(local / duration_);
    if (!infinite() && loop >= loops) return 1.0f;
    return Mathf::Clamp01(local / duration_ - loop);
}

int TweenCore::CompletedLoops() const {
    if (duration_ <= 0.0f) return started_ ? (loops < 1 ? 1 : loops) : 0;
    int done = static_cast<int>(std::floor(Mathf::Max(position_ - delay, 0.0f) / duration_));
    // The last step may carry the position past the end, so the count is held to the number of
    // loops.
    return infinite() ? done : Mathf::Clamp(done, 0, loops);
}

}  // namespace jorvel
