#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/tween/TweenId.h"

namespace jorvel {

class Object;
class TweenCore;

// Runs the Engine's tweens once a frame, after Update and the routines, in creation order. Tweens
// created during that pass are first advanced in the next frame.
class TweenManager final : public EngineSystem {
public:
    TweenManager();
    ~TweenManager() override;

    // The current Engine's manager, or null without an Engine.
    static TweenManager* Current();

    // These act on the current Engine's top-level tweens (sequences, not their parts) and return how
    // many they killed.
    static int Kill(const TweenId& id, bool complete = false);
    static int KillTarget(const Object& target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const TweenId& id);
    static bool IsTweeningTarget(const Object& target);
    static int ActiveCount();

    void LateTick() override;

    void Add(std::shared_ptr<TweenCore> tween);

private:
    template <class Match>
    int KillMatching(Match&& match, bool complete);

    std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace jorvel
