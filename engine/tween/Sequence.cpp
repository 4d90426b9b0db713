/*
 * Turns the chained building calls of a sequence handle into insertions on the SequenceCore behind
 * it. Append and Join differ only in the position they ask for, the current end or the last
 * tween's start. An empty handle ignores the call, while a refusal by the timeline is logged and
 * the chain goes on.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/SequenceCore.h"

namespace jorvel {

namespace {

// The cast is unchecked: a Sequence must only be constructed around a SequenceCore.
SequenceCore* Timeline(const std::shared_ptr<TweenCore>& core) { return static_cast<SequenceCore*>(core.get()); }

// A negative interval or an empty callback also comes back as false and logs this same message.
void Refused(bool added) {
    if (!added)
        Log::Error("A sequence can only be built before it starts, from tweens that have not started and are in no other sequence");
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (auto c = Lock()) Refused(Timeline(c)->Insert(Timeline(c)->end(), tween.Lock()));
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto c = Lock()) Refused(Timeline(c)->Insert(Timeline(c)->lastStart(), tween.Lock()));
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
    if (auto c = Lock()) Refused(Timeline(c)->Insert(atPosition, tween.Lock()));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto c = Lock()) Refused(Timeline(c)->Extend(seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto c = Lock()) Refused(Timeline(c)->ShiftAll(seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto c = Lock()) Refused(Timeline(c)->InsertCallback(Timeline(c)->end(), std::move(callback)));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    if (auto c = Lock()) Refused(Timeline(c)->InsertCallback(atPosition, std::move(callback)));
    return *this;
}

}  // namespace jorvel
