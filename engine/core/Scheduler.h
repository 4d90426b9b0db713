#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace jorvel {

// Runs routines and delayed calls on behalf of components.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Runs the routine at once up to its first wait.
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineId id) const;
    int RunningCount() const;

    void Invoke(Component& owner, std::function<void()> call, double delay, double interval);
    void CancelInvokes(const Component& owner);

    // After Update: due delayed calls, then routines whose wait is over.
    void RunFramePhase();
    // After rendering: routines waiting for the end of the frame.
    void RunEndOfFrame();
    void Clear();

private:
    struct Entry {
        RoutineId id;
        const Component* ownerKey;
        Ref<Component> owner;
        Routine routine;
        RoutineState state;
        bool stopped = false;
        bool running = false;
    };
    struct PendingCall {
        const Component* ownerKey;
        Ref<Component> owner;
        std::function<void()> call;
        double dueTime;
        double interval;
        bool cancelled = false;
    };

    void Resume(Entry& entry);
    bool IsDue(const Entry& entry) const;
    void Compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<PendingCall>> calls_;
    RoutineId nextId_ = 0;
    int iterating_ = 0;
};

}  // namespace jorvel
