#pragma once

#include "engine/tween/Tween.h"

namespace jorvel {

// A tween made of other tweens placed on a timeline. Tweens are added before the sequence starts
// (in the frame it was created). A tween added to a sequence is driven by it alone: its delay counts as
// part of its length, and killing by id or target, Kill() and Complete() act on the sequence, not on
// it. A nested tween whose target is destroyed is skipped from then on.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<TweenCore> core) : Tween(std::move(core)) {}

    // After everything added so far.
    Sequence& Append(const Tween& tween);
    // At the same time as the last tween appended, joined or inserted.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atPosition, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything added so far later.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);
};

}  // namespace jorvel
