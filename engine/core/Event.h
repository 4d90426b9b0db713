#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace jorvel {

namespace detail {

struct EventSlots {
    virtual ~EventSlots() = default;
    virtual void Disconnect(std::uint64_t id) = 0;
};

}  // namespace detail

// Handle to one subscription. Disconnecting after the event is gone is harmless.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::EventSlots> slots, std::uint64_t id) : slots_(std::move(slots)), id_(id) {}
    void Disconnect() {
        if (auto slots = slots_.lock()) slots->Disconnect(id_);
        // Dropping the pointer makes a second Disconnect do nothing.
        slots_.reset();
    }
    bool Connected() const { return !slots_.expired() && id_ != 0; }

private:
    std::weak_ptr<detail::EventSlots> slots_;
    std::uint64_t id_ = 0;
};

// Disconnects when it goes out of scope, so a component's subscriptions end with it.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : connection_(std::move(c)) {}
    // The source is left empty, so its destructor does not end the subscription that has moved
    // here.
    ScopedConnection(ScopedConnection&& o) noexcept : connection_(std::exchange(o.connection_, {})) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            connection_.Disconnect();
            connection_ = std::exchange(o.connection_, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { connection_.Disconnect(); }
    void Disconnect() { connection_.Disconnect(); }

private:
    Connection connection_;
};

// Multicast callback raised synchronously. Handlers added during a dispatch are not called by it;
// handlers removed during a dispatch are not called after their removal.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : slots_(std::make_shared<Slots>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Connection Connect(Handler handler) {
        // Ids start at 1, which leaves 0 to mean no subscription.
        std::uint64_t id = ++slots_->nextId;
        slots_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return Connection(slots_, id);
    }

    void Invoke(Args... args) const {
        // Keeps the list alive if a handler destroys this event.
        auto keepAlive = slots_;
        // Entries appended by handlers lie beyond this count and wait for the next Invoke.
        std::size_t count = keepAlive->entries.size();
        ++keepAlive->dispatchDepth;
        for (std::size_t i = 0; i < count && i < keepAlive->entries.size(); ++i) {
            // Copying the pointer keeps the function alive while it runs, even if it disconnects
            // itself or a new Connect reallocates the entries.
            auto handler = keepAlive->entries[i].handler;
            if (handler) (*handler)(args...);
        }
        // A nested Invoke brings the depth from 2 to 1 and leaves the entries alone; the outermost
        // one reaches 0 and erases the emptied ones.
        if (--keepAlive->dispatchDepth == 0) keepAlive->Compact();
    }
    void operator()(Args... args) const { Invoke(args...); }

    void Clear() {
        for (auto& e : slots_->entries)
            if (e.handler) {
                e.handler.reset();
                ++slots_->removed;
            }
        slots_->Compact();
    }
    std::size_t HandlerCount() const {
        return std::count_if(slots_->entries.begin(), slots_->entries.end(), [](const auto& e) { return e.handler; });
    }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct Slots : detail::EventSlots {
        std::vector<Entry> entries;
        std::uint64_t nextId = 0;
        std::size_t removed = 0;
        int dispatchDepth = 0;
        // Entries stay in id order, so a subscription is found by binary search; removed entries are
        // swept out once they are half of the list, which keeps mass disconnects linear.
        void Disconnect(std::uint64_t id) override {
            auto it = std::lower_bound(entries.begin(), entries.end(), id,
                                       [](const Entry& e, std::uint64_t value) { return e.id < value; });
            if (it == entries.end() || it->id != id || !it->handler) return;
            it->handler.reset();
            ++removed;
            if (removed * 2 > entries.size()) Compact();
        }
        void Compact() {
            if (dispatchDepth > 0 || removed == 0) return;
            std::erase_if(entries, [](const Entry& e) { return !e.handler; });
            removed = 0;
        }
    };
    std::shared_ptr<Slots> slots_;
};

}  // namespace jorvel
