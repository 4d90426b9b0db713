#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace jorvel {

// What a suspended routine waits for.
struct WaitRequest {
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, Until };
    WaitRequest() = default;
    WaitRequest(Kind k, double s = 0.0, std::function<bool()> c = {}) : kind(k), seconds(s), condition(std::move(c)) {}
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> condition;
};

struct NextFrame {
    WaitRequest ToWait() const { return WaitRequest(WaitRequest::Kind::NextFrame); }
};
struct EndOfFrame {
    WaitRequest ToWait() const { return WaitRequest(WaitRequest::Kind::EndOfFrame); }
};
// Scaled seconds.
struct Seconds {
    double seconds;
    WaitRequest ToWait() const { return WaitRequest(WaitRequest::Kind::Seconds, seconds); }
};
// Unscaled seconds of the engine's time source.
struct RealSeconds {
    double seconds;
    WaitRequest ToWait() const { return WaitRequest(WaitRequest::Kind::RealSeconds, seconds); }
};
// Checked once a frame after Update until it holds.
struct Until {
    std::function<bool()> condition;
    WaitRequest ToWait() const { return WaitRequest(WaitRequest::Kind::Until, 0.0, condition); }
};

template <class T>
concept Awaitable = requires(const T& t) {
    { t.ToWait() } -> std::same_as<WaitRequest>;
};

// Shared by a top-level routine and the routines it awaits; the scheduler resumes the innermost one.
struct RoutineState {
    std::coroutine_handle<> leaf;
    // Each routine of the chain that is a member of an object: none of them may have been destroyed.
    std::function<bool()> ownersAlive;
    WaitRequest wait;
    long long suspendedFrame = 0;
    double wakeTime = 0.0;
    bool finished = false;
    void Suspend(std::coroutine_handle<> handle, WaitRequest request);
};

// A coroutine run by the engine's scheduler. Start it with Component::StartRoutine, or co_await it
// from another routine to run it inline, like a nested call.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

private:
    friend class Scheduler;
    friend struct RoutineChildAwaiter;
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Runs an awaited routine inside the awaiting one; its waits become the awaiting routine's waits.
struct RoutineChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.handle_ || child.handle_.done(); }
    std::coroutine_handle<> await_suspend(Routine::Handle parent) noexcept;
    void await_resume() const noexcept {}
};

struct RoutineWaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

struct Routine::promise_type {
    RoutineState* state = nullptr;
    Handle continuation;
    // The object whose member this routine is (its `this`), when it is one: a routine awaited from
    // another object's routine must not resume once its own object is gone.
    Ref<Object> owner;
    bool owned = false;

    promise_type() = default;
    template <class Self, class... Arguments>
        requires std::derived_from<std::remove_cvref_t<Self>, Object>
    explicit promise_type(Self& self, Arguments&&...) : owner(static_cast<Object*>(&self)), owned(true) {}

    // This routine and every routine awaiting it still have their objects.
    bool OwnersAlive() const {
        for (const promise_type* p = this; p; p = p->continuation ? &p->continuation.promise() : nullptr)
            if (p->owned && !p->owner) return false;
        return true;
    }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
            auto& p = h.promise();
            if (p.continuation) return p.continuation;
            if (p.state) p.state->finished = true;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    template <Awaitable W>
    RoutineWaitAwaiter await_transform(const W& wait) {
        return {wait.ToWait()};
    }
    RoutineChildAwaiter await_transform(Routine&& child) { return {std::move(child)}; }
};

inline std::coroutine_handle<> RoutineChildAwaiter::await_suspend(Routine::Handle parent) noexcept {
    auto& p = child.handle_.promise();
    p.state = parent.promise().state;
    p.continuation = parent;
    return child.handle_;
}

inline void RoutineWaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineState& state = *h.promise().state;
    state.Suspend(h, std::move(request));
    state.ownersAlive = [h] { return h.promise().OwnersAlive(); };
}

}  // namespace jorvel
