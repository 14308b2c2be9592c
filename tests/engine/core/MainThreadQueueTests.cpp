/*
 * Checks a queue of callbacks that one thread drains and other threads may fill. A drain runs
 * entries by due time, then in the order they were pushed, within the limits of time and frame
 * given to it. Failures go to a handler that the fixture supplies, which records them beside the
 * names of the callbacks that ran. The two locking modes differ in whether a push from another
 * thread can get in while a drain is running.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"

using engine::MainThreadQueue;

namespace {

struct Failure {
    std::string label;
    std::string what;
};

class MainThreadQueueTest : public ::testing::Test {
protected:
    // The handler captures the fixture and copies the label and the text, so the records do not
    // depend on the entry after the call.
    MainThreadQueue::OnFailure Record() {
        return [this](const MainThreadQueue::Entry& entry, std::string_view what) {
            failures.push_back({entry.label, std::string(what)});
        };
    }
    std::vector<std::string> ran;
    std::vector<Failure> failures;
};

}  // namespace

TEST_F(MainThreadQueueTest, RunsByDueTimeInQueueOrderAndStopsAtTheFirstNotDue) {
    MainThreadQueue queue(MainThreadQueue::Locking::PerEntry);
    auto push = [&](const char* name, double due) {
        queue.Push({.callback = [this, name] { ran.push_back(name); }, .due = due});
    };
    push("a0.5", 0.5);
    push("b0.1", 0.1);
    push("c0.5", 0.5);
    push("now", 0);
    double now = 0.2;
    // At 0.2 only the entries due at 0 and 0.1 are ready. At 1 both entries due at 0.5 run, in the
    // order they were pushed.
    queue.Drain({.now = [&] { return now; }}, Record());
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "b0.1"}));
    now = 1;
    queue.Drain({.now = [&] { return now; }}, Record());
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "b0.1", "a0.5", "c0.5"}));
    EXPECT_EQ(queue.Count(), 0u);
}

TEST_F(MainThreadQueueTest, WhatADrainQueuesRunsInItUnlessItsFrameIsKeptForLater) {
    for (const bool laterFrame : {false, true}) {
        SCOPED_TRACE(laterFrame);
        ran.clear();
        MainThreadQueue queue(MainThreadQueue::Locking::PerEntry);
        const int64_t frame = 4;
        queue.Push({.callback =
                        [&] {
                            ran.push_back("first");
                            queue.Push({.callback = [&] { ran.push_back("queued"); }, .frame = frame});
                        },
                    .frame = frame - 1});
        // With a limit of 4 the first entry, of frame 3, runs, but the one it queues for frame 4
        // stays behind. Without a real limit the same drain picks up both.
        queue.Drain({.beforeFrame = laterFrame ? frame : std::numeric_limits<int64_t>::max()}, Record());
        const std::vector<std::string> expected =
            laterFrame ? std::vector<std::string>{"first"} : std::vector<std::string>{"first", "queued"};
        EXPECT_EQ(ran, expected);
        EXPECT_EQ(queue.Count(), laterFrame ? 1u : 0u);
    }
}

TEST_F(MainThreadQueueTest, AFailureOfAnyKindGoesToTheHandlerAndTheNextStillRuns) {
    MainThreadQueue queue(MainThreadQueue::Locking::ThroughDrain);
    queue.Push({.callback = [] { throw std::runtime_error("broke"); }, .label = "standard"});
    queue.Push({.callback = [] { throw 7; }, .label = "other"});
    queue.Push({.callback = [this] { ran.push_back("next"); }});
    // An entry without a callback is passed over: it adds no failure to the two expected below.
    queue.Push({});
    queue.Drain({}, Record());
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].label, "standard");
    EXPECT_EQ(failures[0].what, "broke");
    EXPECT_EQ(failures[1].label, "other");
    EXPECT_EQ(failures[1].what, "Unknown exception");
    EXPECT_EQ(ran, std::vector<std::string>{"next"});
}

TEST_F(MainThreadQueueTest, GoOnFalseEndsTheDrainAtOnce) {
    MainThreadQueue queue(MainThreadQueue::Locking::PerEntry);
    for (const char* name : {"a", "b"}) queue.Push({.callback = [this, name] { ran.push_back(name); }});
    // The condition is asked after an entry has run, so "a" still runs although the answer is
    // false, and "b" stays queued.
    queue.Drain({}, Record(), [] { return false; });
    EXPECT_EQ(ran, std::vector<std::string>{"a"});
    EXPECT_EQ(queue.Count(), 1u);
}

TEST_F(MainThreadQueueTest, AWorkerWaitsForAHeldDrainToEndButNotForAPerEntryOne) {
    MainThreadQueue perEntry(MainThreadQueue::Locking::PerEntry);
    perEntry.Push({.callback = [&] {
        std::thread worker([&] { perEntry.Push({.callback = [this] { ran.push_back("worker"); }}); });
        // Joining inside the callback would deadlock if the drain kept the queue locked while
        // running it. The worker's entry then runs in the same drain.
        worker.join();
    }});
    perEntry.Drain({}, Record());
    EXPECT_EQ(ran, std::vector<std::string>{"worker"});

    MainThreadQueue held(MainThreadQueue::Locking::ThroughDrain);
    // Declared outside the callback so that it can be joined after the drain. Joining inside would
    // hang, because the worker's push cannot finish until the drain ends.
    std::thread worker;
    held.Push({.callback = [&] { worker = std::thread([&] { held.Push({.callback = [] {}}); }); }});
    held.Drain({}, Record());
    worker.join();
    EXPECT_EQ(held.Count(), 1u) << "the worker's push waited until the drain had ended";
}
