#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace jorvel {

// The timeline of a sequence: tweens and callbacks at positions. Moving forwards brings every part
// the move touches to its place and calls the callbacks passed; moving backwards (yoyo) rewinds the
// parts in reverse order and calls nothing.
class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // False (and nothing added) once the sequence has started.
    bool Insert(float at, std::shared_ptr<TweenCore> tween);
    bool InsertCallback(float at, std::function<void()> callback);
    bool Extend(float seconds);
    bool ShiftAll(float seconds);
    float end() const { return length_; }
    float lastStart() const { return lastStart_; }
    void Release() override;

protected:
    void Apply(float progress, int loop) override;
    void OnDeath(bool silently) override;

private:
    struct Part {
        float start;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        float end() const { return tween ? start + tween->timelineLength() : start; }
    };

    void MoveTo(float position);
    void Rewind();
    bool Forwards(int loop) const { return loopType != LoopType::Yoyo || loop % 2 == 0; }
    void Sort();

    std::vector<Part> parts_;
    float length_ = 0.0f;
    float lastStart_ = 0.0f;
    // Where the last move ended; -1 before the first, so parts at 0 are reached.
    float cursor_ = -1.0f;
    int loop_ = 0;
};

}  // namespace jorvel
