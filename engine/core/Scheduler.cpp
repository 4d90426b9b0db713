/*
 * Drives coroutines and delayed calls from two points of the frame. A routine runs until it awaits
 * something; Suspend then records the innermost handle and the wait, and a later phase resumes
 * that handle once the wait is over. Entries live on the heap, so references to them and the
 * promise's state pointer survive growth of the lists. Stopping or cancelling only marks an entry,
 * and Compact removes it when no pass is under way.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace jorvel {

void RoutineState::Suspend(std::coroutine_handle<> handle, WaitRequest request) {
    leaf = handle;
    wait = std::move(request);
    suspendedFrame = Time::frameCount();
    if (wait.kind == WaitRequest::Kind::Seconds) wakeTime = Time::time() + wait.seconds;
    if (wait.kind == WaitRequest::Kind::RealSeconds) wakeTime = Time::realtimeSinceStartup() + wait.seconds;
}

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
    entries_.clear();
    calls_.clear();
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
    // Ids count up from 1, which leaves 0 to mean that nothing was started.
    if (!routine.valid() || !owner.gameObject().activeInHierarchy()) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = ++nextId_;
    entry->ownerKey = &owner;
    entry->owner = Ref<Component>(owner);
    entry->routine = std::move(routine);
    entry->state.leaf = entry->routine.handle_;
    entry->routine.handle_.promise().state = &entry->state;
    Entry& started = *entry;
    entries_.push_back(std::move(entry));
    // The first step may itself start or stop routines. The raised count keeps their Compact from
    // freeing this entry, and the id is read before the Compact below, which drops a routine that
    // has already finished.
    ++iterating_;
    Resume(started);
    --iterating_;
    RoutineId id = started.id;
    Compact();
    return id;
}

void Scheduler::Resume(Entry& entry) {
    if (entry.state.ownersAlive && !entry.state.ownersAlive()) {
        entry.stopped = true;
        entry.routine = Routine();
        return;
    }
    // A routine may stop itself while it runs, and its frame must not be destroyed under it. Stop
    // sees this flag and only marks the entry; the frame goes once resume() has returned.
    entry.running = true;
    entry.state.leaf.resume();
    entry.running = false;
    if (entry.state.finished) entry.stopped = true;
    if (entry.stopped) entry.routine = Routine();
}

void Scheduler::Stop(RoutineId id) {
    for (auto& e : entries_)
        if (e->id == id && !e->stopped) {
            e->stopped = true;
            if (!e->running) e->routine = Routine();
        }
    Compact();
}

void Scheduler::StopAll(const Component& owner) {
    // ownerKey is only compared, never dereferenced, so it may outlive its component.
    for (auto& e : entries_)
        if (e->ownerKey == &owner && !e->stopped) {
            e->stopped = true;
            if (!e->running) e->routine = Routine();
        }
    Compact();
}

bool Scheduler::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e->id == id && !e->stopped; });
}

int Scheduler::RunningCount() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

void Scheduler::Invoke(Component& owner, std::function<void()> call, double delay, double interval) {
    calls_.push_back(std::make_unique<PendingCall>(
        PendingCall{&owner, Ref<Component>(owner), std::move(call), Time::time() + delay, interval}));
}

void Scheduler::CancelInvokes(const Component& owner) {
    for (auto& c : calls_)
        if (c->ownerKey == &owner) c->cancelled = true;
    Compact();
}

bool Scheduler::IsDue(const Entry& entry) const {
    const RoutineState& s = entry.state;
    // No wait ends in the frame it began: Seconds of 0 awaited in frame 10 is due in frame 11 at
    // the earliest.
    if (Time::frameCount() <= s.suspendedFrame) return false;
    switch (s.wait.kind) {
        case WaitRequest::Kind::NextFrame: return true;
        case WaitRequest::Kind::Seconds: return Time::time() >= s.wakeTime;
        case WaitRequest::Kind::RealSeconds: return Time::realtimeSinceStartup() >= s.wakeTime;
        case WaitRequest::Kind::EndOfFrame: return false;
        case WaitRequest::Kind::Until: return s.wait.condition && s.wait.condition();
    }
    return false;
}

void Scheduler::RunFramePhase() {
    ++iterating_;
    // The count is taken up front, so calls added by a call wait for the next frame.
    for (std::size_t i = 0, n = calls_.size(); i < n; ++i) {
        PendingCall& c = *calls_[i];
        if (c.cancelled) continue;
        if (!c.owner) {
            c.cancelled = true;
            continue;
        }
        if (Time::time() < c.dueTime) continue;
        // The next time follows from the due time, not from now, so lateness does not add up: due
        // at 1.0 with interval 0.5 and run at 1.2, the call is next due at 1.5.
        if (c.interval > 0.0) c.dueTime += c.interval;
        else c.cancelled = true;
        auto call = c.call;
        call();
    }
    for (std::size_t i = 0, n = entries_.size(); i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.stopped) continue;
        if (!e.owner) {
            e.stopped = true;
            e.routine = Routine();
            continue;
        }
        if (IsDue(e)) Resume(e);
    }
    --iterating_;
    Compact();
}

void Scheduler::RunEndOfFrame() {
    ++iterating_;
    for (std::size_t i = 0, n = entries_.size(); i < n; ++i) {
        Entry& e = *entries_[i];
        // There is no frame check here, so a wait begun earlier in this frame ends in it. A
        // routine that awaits the end of the frame again is not visited twice and resumes in the
        // next one.
        if (e.stopped || e.state.wait.kind != WaitRequest::Kind::EndOfFrame) continue;
        if (!e.owner) {
            e.stopped = true;
            e.routine = Routine();
            continue;
        }
        Resume(e);
    }
    --iterating_;
    Compact();
}

void Scheduler::Compact() {
    if (iterating_ > 0) return;
    std::erase_if(entries_, [](const auto& e) { return e->stopped && !e->running; });
    std::erase_if(calls_, [](const auto& c) { return c->cancelled; });
}

}  // namespace jorvel
