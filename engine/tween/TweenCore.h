#pragma once

#include <functional>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"

namespace jorvel {

// The state of one tween behind its handles: settings, timeline position and callbacks. A tween's
// own timeline is its delay followed by its loops; Goto places it anywhere on that timeline.
class TweenCore {
public:
    explicit TweenCore(float duration) : duration_(duration < 0.0f ? 0.0f : duration) {}
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // Settings.
    Ease ease = Eases::Default;
    float overshoot = Eases::DefaultOvershoot;
    float period = 0.0f;
    std::optional<AnimationCurve> curve;
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    TweenId id;
    bool unscaled = false;
    bool paused = false;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    void SetTarget(Object& target);
    const Object* targetKey() const { return targetKey_; }

    bool infinite() const { return loops < 0; }
    float duration() const { return duration_; }
    // Delay and every loop; one loop when looping forever.
    float timelineLength() const { return delay + duration_ * (infinite() ? 1 : loops); }
    float ElapsedPercentage(bool includeLoops) const;
    int CompletedLoops() const;

    bool dead() const { return dead_; }
    // Not dead, and its target, if it has one, still exists.
    bool alive() const { return !dead_ && (!targetKey_ || target_); }
    // Reached its end at least once (inside a sequence, in the sequence's current loop).
    bool completed() const { return completed_; }
    bool finished() const { return dead_ || completed_; }
    bool started() const { return started_; }
    bool nested() const { return nested_; }
    void MarkNested() { nested_ = true; }

    // Top level: advance by dt seconds, calling OnUpdate, and OnComplete at the end.
    void Advance(float dt);
    // Puts the tween at time t of its timeline. False when it died on the way (its target is gone).
    bool Goto(float t);
    void Complete();
    void Kill();
    // Inside a sequence: marks the end reached, or forgets it when the sequence restarts.
    void SetCompleted(bool completed) { completed_ = completed; }
    // Death without callbacks, for a destroyed target.
    void DropSilently();
    // Lets go of callbacks, getters and setters once dead and no callback of it can be running, so
    // what they hold (a handle to this very tween, say) is freed.
    virtual void Release();

protected:
    void SetDuration(float duration) { duration_ = duration; }
    // Reads start values; called once, when the timeline first passes the delay.
    virtual void Startup() {}
    // Shows the eased progress of the given loop.
    virtual void Apply(float progress, int loop) = 0;
    // Lets a sequence end its parts along with itself.
    virtual void OnDeath(bool silently) {}

private:
    float Eased(float fraction) const;
    void Finish();

    float duration_;
    float position_ = 0.0f;
    const Object* targetKey_ = nullptr;
    Ref<Object> target_;
    bool started_ = false;
    bool completed_ = false;
    bool dead_ = false;
    bool nested_ = false;
};

}  // namespace jorvel
