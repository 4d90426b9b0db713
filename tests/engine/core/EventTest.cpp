/*
 * Exercises Event and its connections: call order, disconnecting, changes made from inside a
 * handler, and connections that outlive their event. Handlers append to a list or raise a counter,
 * so each test compares exactly who ran and in what order.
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
    // Declared ahead of the first handler, which captures it by reference and disconnects it
    // before its turn comes.
    Connection second;
    Connection first = event.Connect([&] {
        calls.push_back("first");
        second.Disconnect();
        event.Connect([&] { calls.push_back("added"); });
    });
    second = event.Connect([&] { calls.push_back("second"); });
    event.Invoke();
    // The second handler is cut off within the running dispatch, while the one added during it has
    // to wait for the next.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    event.Invoke();
    // The first handler ran again and connected another handler, but that one too waits, so
    // "added" appears once.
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
    event.reset();
    // Disconnecting after the event is gone must do nothing, and so must the destructor of this
    // connection afterwards.
    late.Disconnect();
}

TEST(Event, ManySubscriptionsEndInAnyOrderAndTheRestKeepTheirOrder) {
    Event<> event;
    std::vector<int> calls;
    std::vector<Connection> connections;
    for (int i = 0; i < 40; ++i) connections.push_back(event.Connect([&calls, i] { calls.push_back(i); }));
    // Out of order, twice for some, and one from inside a dispatch.
    for (int i : {7, 0, 39, 7, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35}) connections[i].Disconnect();
    Connection extra = event.Connect([&] {
        calls.push_back(100);
        connections[1].Disconnect();
    });
    event.Invoke();
    // Handler 1 still runs, because the extra handler that disconnects it is last in line.
    std::vector<int> expected{1};
    for (int i = 2; i < 20; ++i)
        if (i != 7) expected.push_back(i);
    for (int i : {36, 37, 38, 100}) expected.push_back(i);
    EXPECT_EQ(calls, expected);
    // One less than the calls made, since handler 1 went during the dispatch: 22 calls, 21
    // handlers left.
    EXPECT_EQ(event.HandlerCount(), expected.size() - 1);
    calls.clear();
    // Many of these have ended already; going over them again must leave the extra handler
    // connected.
    for (int i = 2; i < 40; ++i) connections[i].Disconnect();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{100}));
}

}  // namespace
}  // namespace jorvel::test
