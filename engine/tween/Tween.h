#pragma once

#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"

namespace jorvel {

class AnimationCurve;
class Object;
class TweenCore;

enum class LoopType {
    Restart,
    // Every other loop plays backwards.
    Yoyo,
    // Every loop continues from where the last ended (value tweens only; others restart).
    Incremental,
};

// `co_await tween.WaitForCompletion();` resumes once the tween has completed or been killed.
class TweenCompletion {
public:
    explicit TweenCompletion(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}
    WaitRequest ToWait() const;

private:
    std::weak_ptr<TweenCore> core_;
};

// Handle to a tween run by the TweenManager. Copies refer to the same tween; every call on a handle
// whose tween has finished or was killed does nothing, so handles may be kept as long as wanted
// (a dead tween keeps only its timings; its callbacks are let go).
//
// A tween starts playing when created and is first advanced in the same frame, after Update and the
// routines. A value tween reads its start value when its delay is over (inside a sequence: when the
// sequence reaches it). Once it completes or is killed it is gone for good.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core);

    // Not yet completed or killed, and its target, if any, still exists.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // Duration of one loop, or of all loops (infinite loops: one loop).
    float Duration(bool includeLoops = true) const;
    // Progress of the current loop, or of all loops, in [0, 1]; 1 once completed, 0 for a dead handle.
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;

    // Default: Eases::Default.
    Tween& SetEase(Ease ease, float overshootOrAmplitude = Eases::DefaultOvershoot, float period = 0.0f);
    // The curve maps elapsed fraction [0, 1] to progress.
    Tween& SetEase(const AnimationCurve& curve);
    // Seconds before the first loop; only before the tween has started.
    Tween& SetDelay(float seconds);
    // -1 loops forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetId(TweenId id);
    // The tween dies with its target: once the target is destroyed it is dropped without any callback.
    // Transform tweens target their transform.
    Tween& SetTarget(Object& target);
    // Advances with unscaled time, so it keeps running while the time scale is 0.
    Tween& SetUpdate(bool unscaledTime);

    // After each advance.
    Tween& OnUpdate(std::function<void()> callback);
    // When the last loop ends, or on Complete() or Kill(true).
    Tween& OnComplete(std::function<void()> callback);
    // When the tween dies, after OnComplete if it completed.
    Tween& OnKill(std::function<void()> callback);

    Tween& Pause();
    Tween& Play();
    // Stops where it is; with complete, jumps to the end first and calls OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end, calls OnComplete and dies.
    void Complete();

    TweenCompletion WaitForCompletion() const { return TweenCompletion(core_); }

    bool operator==(const Tween& o) const { return core_ == o.core_; }

protected:
    const std::shared_ptr<TweenCore>& Lock() const { return core_; }

private:
    friend class Sequence;
    std::shared_ptr<TweenCore> core_;
};

}  // namespace jorvel
