/*
 * Covers how events call their handlers and how connections end. Invoke works through handlers in
 * connection order, and handlers may connect or disconnect others while it runs.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"

namespace jorvel::test {
namespace {

TEST(Event, HandlersRunInConnectionOrderAndDisconnect) {
    Event<int> event;
    std::vector<int> calls;
    Connection a = event.Connect([&](int v) { calls.push_back(v); });
    Connection b = event.Connect([&](int v) { calls.push_back(v * 10); });
    event.Invoke(1);
    a.Disconnect();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 20}));
}

TEST(Event, ChangesDuringDispatchAreSafe) {
    Event<> event;
    std::vector<std::string> calls;
    Connection second;
    Connection first = event.Connect([&] {
        // During the first Invoke this removes a handler that hasn't run yet, which must then be
        // skipped. The one added here waits for the next Invoke, and it stays connected although
        // its returned Connection is dropped.
        calls.push_back("first");
        second.Disconnect();
        event.Connect([&] { calls.push_back("added"); });
    });
    second = event.Connect([&] { calls.push_back("second"); });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, ScopedConnectionEndsWithItsScopeAndOutlivingTheEventIsHarmless) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    {
        ScopedConnection scoped = event->Connect([&] { ++calls; });
        event->Invoke();
    }
    event->Invoke();
    EXPECT_EQ(calls, 1);
    ScopedConnection late = event->Connect([&] { ++calls; });
    // Destroying the event first leaves the connection with nothing to detach from, and Disconnect
    // must cope.
    event.reset();
    late.Disconnect();
}

}  // namespace
}  // namespace jorvel::test
