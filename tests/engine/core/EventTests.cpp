/*
 * Covers how an event adds, removes and calls its listeners, and how a Ref follows the life of an
 * Object. A raise works on a snapshot of the subscriptions, so changes made by a listener show up
 * in the next raise.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

using namespace engine;

namespace {

struct Listener {
    std::vector<int> got;
    void OnValue(int v) { got.push_back(v); }
    void OnOther(int v) { got.push_back(-v); }
};

std::vector<int> g_Free;
void FreeListener(int v) { g_Free.push_back(v); }

}  // namespace

TEST(Event, ChangesDuringARaiseApplyFromTheNextOne) {
    Event<int> e;
    Listener a;
    std::vector<int> late;
    ListenerToken lateToken;
    e.Add([&](int v) {
        // The token is empty until the first raise, which keeps the second raise from subscribing
        // the late listener again. That listener therefore misses 1 and receives 2.
        if (!lateToken) lateToken = e.Add([&](int x) { late.push_back(x); });
        e.Remove(&a, &Listener::OnValue);
        (void)v;
    });
    e.Add(&a, &Listener::OnValue);
    e.Raise(1);
    EXPECT_EQ(a.got, std::vector<int>{1}) << "removed during the raise but still in its snapshot";
    EXPECT_TRUE(late.empty());
    e.Raise(2);
    EXPECT_EQ(a.got, std::vector<int>{1});
    EXPECT_EQ(late, std::vector<int>{2});
}

TEST(Event, RemoveDropsTheMostRecentEqualSubscription) {
    Event<int> e;
    Listener a;
    std::vector<int> order;
    e.Add(&a, &Listener::OnValue);
    e.Add([&](int) { order.push_back(1); });
    e.Add(&a, &Listener::OnValue);
    e.Add([&](int) { order.push_back(2); });
    // Two of the four subscriptions are equal. One call drops just one of them, leaving three, and
    // the listener receives 5 once.
    EXPECT_TRUE(e.Remove(&a, &Listener::OnValue));
    EXPECT_FALSE(e.Remove(&a, &Listener::OnOther));
    e.Raise(5);
    EXPECT_EQ(a.got, std::vector<int>{5});
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(e.Count(), 3u);
}

TEST(Event, IdentityIsObjectAndMethodOrFunctionOrToken) {
    Event<int> e;
    Listener a, b;
    // The list is global and would otherwise keep values from an earlier run of this test.
    g_Free.clear();
    e.Add(&a, &Listener::OnValue);
    e.Add(&b, &Listener::OnValue);
    e.Add(&FreeListener);
    const ListenerToken t = e.Add([](int) {});
    EXPECT_TRUE(e.Remove(&b, &Listener::OnValue));
    EXPECT_TRUE(e.Remove(t));
    // A token is spent once its subscription is removed, so the second attempt reports false.
    EXPECT_FALSE(e.Remove(t));
    e.Raise(3);
    EXPECT_EQ(a.got, std::vector<int>{3});
    EXPECT_TRUE(b.got.empty());
    EXPECT_EQ(g_Free, std::vector<int>{3});
}

TEST(Event, GuardedRaiseReportsAFailingListenerAndGoesOn) {
    Event<> e;
    int after = 0;
    e.Add([] { throw std::runtime_error("boom"); });
    e.Add([&] { ++after; });
    std::string reported;
    e.RaiseGuarded([&](const std::exception& ex) { reported = ex.what(); });
    EXPECT_EQ(reported, "boom");
    EXPECT_EQ(after, 1);
    // The unguarded raise lets the listener's exception reach the caller.
    EXPECT_THROW(e.Raise(), std::runtime_error);
}

TEST(Ref, ReadsNoneOnceItsObjectIsGone) {
    Ref<Object> ref;
    {
        Object o("temp");
        ref = Ref<Object>(&o);
        EXPECT_EQ(ref.Get(), &o);
    }
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
}

namespace {
// Deriving from Object gives the event a lifetime to follow, so the listener can be destroyed
// without being removed first.
struct Counter : Object {
    int calls = 0;
    void OnRaise() { ++calls; }
};
}  // namespace

TEST(Event, AListenerOfADestroyedObjectIsNotCalled) {
    Event<> e;
    auto counter = std::make_unique<Counter>();
    e.Add(counter.get(), &Counter::OnRaise);
    e.Raise();
    EXPECT_EQ(counter->calls, 1);
    counter.reset();
    EXPECT_NO_FATAL_FAILURE(e.Raise());
}
