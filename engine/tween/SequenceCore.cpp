/*
 * Plays tweens and callbacks along one timeline as if they were a single tween. Building calls add
 * parts sorted by start and keep the duration equal to the length; after the start they are
 * refused. While playing, the base class hands Apply a progress and a loop number, Apply finishes
 * the loops in between, and MoveTo carries the parts from the cursor to the new position. A
 * finished part is only marked completed, so a later loop can play it again.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace jorvel {

namespace {
// Loops skipped within one advance beyond this many are not played through.
constexpr int kMaxLoopsPerMove = 2;
}  // namespace

// Progress must stay linear here, since it is multiplied by the length to get a timeline position;
// each part applies its own easing.
SequenceCore::SequenceCore() : TweenCore(0.0f) { ease = Ease::Linear; }

bool SequenceCore::Insert(float at, std::shared_ptr<TweenCore> tween) {
    if (started() || !tween || tween.get() == this) return false;
    if (tween->started() || tween->nested() || tween->dead()) return false;
    // A part that looped forever would never let the sequence move on.
    if (tween->infinite()) tween->loops = 1;
    tween->MarkNested();
    at = Mathf::Max(at, 0.0f);
    parts_.push_back({at, tween, nullptr});
    // The maximum keeps a part placed inside the timeline from shortening it. A 2 second tween at
    // 3 makes a length of 5, and one of 1 second at 0 leaves it at 5.
    length_ = Mathf::Max(length_, at + tween->timelineLength());
    lastStart_ = at;
    Sort();
    return true;
}

bool SequenceCore::InsertCallback(float at, std::function<void()> callback) {
    if (started() || !callback) return false;
    at = Mathf::Max(at, 0.0f);
    parts_.push_back({at, nullptr, std::move(callback)});
    // lastStart_ is left alone, so a Join after a callback still lines up with the last tween.
    length_ = Mathf::Max(length_, at);
    Sort();
    return true;
}

bool SequenceCore::Extend(float seconds) {
    if (started() || seconds < 0.0f) return false;
    length_ += seconds;
    SetDuration(length_);
    return true;
}

bool SequenceCore::ShiftAll(float seconds) {
    if (started() || seconds < 0.0f) return false;
    for (Part& part : parts_) part.start += seconds;
    length_ += seconds;
    lastStart_ += seconds;
    SetDuration(length_);
    return true;
}

void SequenceCore::Sort() {
    // Stable, so parts with equal starts run in the order they were added. MoveTo relies on the
    // sorting to stop early.
    std::stable_sort(parts_.begin(), parts_.end(), [](const Part& a, const Part& b) { return a.start < b.start; });
    SetDuration(length_);
}

void SequenceCore::Apply(float progress, int loop) {
    // A jump from loop 0 to 5 sets loop_ to 3, so loops 3 and 4 are played through before 5;
    // callbacks of the skipped loops are not called.
    if (loop - loop_ > kMaxLoopsPerMove) loop_ = loop - kMaxLoopsPerMove;
    if (loop_ - loop > kMaxLoopsPerMove) loop_ = loop + kMaxLoopsPerMove;
    while (loop_ != loop && !dead()) {
        if (loop_ < loop) {
            MoveTo(Forwards(loop_) ? length_ : 0.0f);
            ++loop_;
            // Restarting loops put the parts back and reset the cursor, so callbacks fire again.
            // Yoyo carries on from the end it has reached.
            if (loopType != LoopType::Yoyo) Rewind();
        } else {
            MoveTo(Forwards(loop_) ? 0.0f : length_);
            --loop_;
        }
    }
    if (!dead()) MoveTo(progress * length_);
}

void SequenceCore::Rewind() {
    // Latest first, so where parts drive the same value the earliest one writes last and its start
    // value stands.
    for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) {
        if (!it->tween || !it->tween->started()) continue;
        it->tween->Goto(0.0f);
        it->tween->SetCompleted(false);
    }
    cursor_ = -1.0f;
}

void SequenceCore::MoveTo(float position) {
    if (position >= cursor_) {
        float from = cursor_;
        // Callbacks may add to nothing here (the sequence has started), but they may kill it.
        for (std::size_t i = 0; i < parts_.size() && !dead(); ++i) {
            Part& part = parts_[i];
            // Parts are sorted, so none after this one has been reached either.
            if (part.start > position) break;
            if (!part.tween) {
                // Calls only what this move passes: one at 2 fires moving from 1 to 2, not from 2
                // to 3.
                if (from < part.start) {
                    // Running a copy keeps the function alive even if the callback leads to
                    // Release, which clears the part's own.
                    auto callback = part.callback;
                    callback();
                }
                continue;
            }
            TweenCore& tween = *part.tween;
            if (tween.dead() || tween.completed()) continue;
            float length = tween.timelineLength();
            // A part overshot by a long step still lands on its end: start 1, length 2 and
            // position 5 give 2.
            float local = Mathf::Min(position - part.start, length);
            if (!tween.Goto(local)) continue;
            if (tween.started() && tween.onUpdate) tween.onUpdate();
            if (local >= length && !tween.dead()) {
                tween.SetCompleted(true);
                if (tween.onComplete) tween.onComplete();
            }
        }
    } else {
        for (auto it = parts_.rbegin(); it != parts_.rend() && !dead(); ++it) {
            if (!it->tween || it->tween->dead() || !it->tween->started()) continue;
            // This part ended before the new position, so it keeps its end state.
            if (it->end() < position) continue;
            TweenCore& tween = *it->tween;
            if (!tween.Goto(Mathf::Max(position - it->start, 0.0f))) continue;
            // Lets the part play, and complete, again on the next forward move.
            tween.SetCompleted(false);
            if (tween.onUpdate) tween.onUpdate();
        }
    }
    cursor_ = position;
}

void SequenceCore::Release() {
    TweenCore::Release();
    for (Part& part : parts_) {
        if (part.tween) part.tween->Release();
        part.callback = nullptr;
    }
}

void SequenceCore::OnDeath(bool silently) {
    for (Part& part : parts_) {
        if (!part.tween) continue;
        // Completed parts are still alive at this point, so their onKill is called here, unless
        // the sequence is dropped silently.
        if (silently) part.tween->DropSilently();
        else part.tween->Kill();
    }
}

}  // namespace jorvel
