/*
 * Checks how callbacks are handed to the main thread: at once, after a delay, from worker threads,
 * or through a single replaceable countdown. Callbacks append to ran and failures arrive in
 * reports through the crash reporter, so order and error handling can be compared as lists.
 * Initialization creates the dispatcher, and frames then drain its queue. Dispatcher state is
 * static, so the fixture resets it before and after each test.
 */
#include <string>
#include <thread>
#include <vector>

#include "core/GameUtilities/CrashReport.h"
#include "core/GameUtilities/MainThreadDispatcher.h"
#include "engine/core/MainThread.h"
#include "support/EngineFixture.h"

using namespace engine;
using core::MainThreadDispatcher;

namespace {

class DispatcherTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MainThreadDispatcher::ResetStatics();
        // The reporter captures this fixture, so TearDown must remove it before the object goes
        // away.
        core::CrashReport::SetReporter([this](std::string_view text) { reports.emplace_back(text); });
    }
    void TearDown() override {
        core::CrashReport::SetReporter(nullptr);
        EngineFixture::TearDown();
        // Runs after the engine teardown, so that callbacks still queued don't reach the next
        // test.
        MainThreadDispatcher::ResetStatics();
    }
    std::vector<std::string> reports;
    std::vector<std::string> ran;
};

}  // namespace

TEST_F(DispatcherTest, BeforeItExistsTheMainThreadRunsAtOnce) {
    // Without a dispatcher a call from the main thread runs inside the call itself. The delay of 1
    // s is ignored and 0 is returned.
    EXPECT_EQ(MainThreadDispatcher::RunOnMainThread([&] { ran.push_back("now"); }, 1.0f), 0.0f);
    EXPECT_EQ(ran, std::vector<std::string>{"now"});
}

TEST_F(DispatcherTest, RunsByRunTimeImmediateOnesFirst) {
    MainThreadDispatcher::Initialization();
    MainThreadDispatcher::RunOnMainThread([&] { ran.push_back("a0.5"); }, 0.5f);
    MainThreadDispatcher::RunOnMainThread([&] { ran.push_back("b0.1"); }, 0.1f);
    MainThreadDispatcher::RunOnMainThread([&] { ran.push_back("c0.5"); }, 0.5f);
    MainThreadDispatcher::RunOnMainThread([&] { ran.push_back("now1"); });
    MainThreadDispatcher::RunOnMainThread([&] {
        ran.push_back("now2");
        // Queued while the queue is being drained, and still run in the same frame.
        MainThreadDispatcher::RunOnMainThread([&] { ran.push_back("queuedInDrain"); });
    });
    // At 0.05 s none of the delayed callbacks is due yet.
    Frame(0.05);
    EXPECT_EQ(ran, (std::vector<std::string>{"now1", "now2", "queuedInDrain"}));
    Frame(0.25);
    // Real time is now 0.30 and then 0.55 s, so b0.1 runs in the first of these frames and both
    // 0.5 callbacks in the second. Equal times keep the order in which they were queued.
    Frame(0.25);
    EXPECT_EQ(ran, (std::vector<std::string>{"now1", "now2", "queuedInDrain", "b0.1", "a0.5", "c0.5"}));
}

TEST_F(DispatcherTest, AFailingCallbackIsReportedAndTheNextStillRuns) {
    MainThreadDispatcher::Initialization();
    MainThreadDispatcher::RunOnMainThread([] { throw std::runtime_error("bad pickup"); }, "EnablePickup");
    MainThreadDispatcher::RunOnMainThread([&] { ran.push_back("next"); });
    Frame();
    // The second frame shows that a failed callback is dropped: a retry would add another report.
    Frame();
    EXPECT_EQ(reports, std::vector<std::string>{"IAA: EnablePickup  Exception: bad pickup"});
    EXPECT_EQ(ran, std::vector<std::string>{"next"});
}

TEST_F(DispatcherTest, AThrowThatIsNoStandardExceptionIsReportedAsUnknown) {
    MainThreadDispatcher::Initialization();
    MainThreadDispatcher::RunOnMainThread([] { throw 7; }, "EnablePickup");
    MainThreadDispatcher::RunOnMainThread([&] { ran.push_back("next"); });
    // The countdown takes no name, so its report is the bare message without the prefix.
    MainThreadDispatcher::SingletonExecuteOnMainThread([] { throw 7; }, 0.01f);
    Frame();
    Frame();
    const std::vector<std::string> expected{"IAA: EnablePickup  Exception: Unknown exception", "Unknown exception"};
    EXPECT_EQ(reports, expected);
    EXPECT_EQ(ran, std::vector<std::string>{"next"});
}

TEST_F(DispatcherTest, WorkerThreadsQueueForTheMainThreadInRealTime) {
    MainThreadDispatcher::Initialization();
    // Game time stands still, so the callback can come due only if the delay is counted in real
    // time.
    Time::SetTimeScale(0.0f);
    std::vector<std::thread::id> ranOn;
    std::thread worker([&] {
        MainThreadDispatcher::RunOnMainThread([&] { ranOn.push_back(std::this_thread::get_id()); }, 1.0f);
    });
    // Joining first guarantees that the callback is queued before any frame runs.
    worker.join();
    Frame(0.5);
    EXPECT_TRUE(ranOn.empty());
    // 0.5 + 0.5 reaches the delay of 1 s exactly.
    Frame(0.5);
    ASSERT_EQ(ranOn.size(), 1u);
    EXPECT_EQ(ranOn[0], std::this_thread::get_id());
}

TEST_F(DispatcherTest, WorkersQueueEvenBeforeTheDispatcherExists) {
    bool ran = false;
    std::thread worker([&] { MainThreadDispatcher::RunOnMainThread([&] { ran = true; }); });
    worker.join();
    // Unlike the main thread, a worker doesn't run the callback itself. It waits in the queue
    // until the dispatcher exists and a frame passes.
    EXPECT_FALSE(ran);
    MainThreadDispatcher::Initialization();
    Frame();
    EXPECT_TRUE(ran);
}

TEST_F(DispatcherTest, SingletonCountdownKeepsOnlyTheLastCallback) {
    MainThreadDispatcher::Initialization();
    MainThreadDispatcher::SingletonExecuteOnMainThread([&] { ran.push_back("first"); }, 0.5f);
    // Replaces the pending callback. The four frames add up to 1 s, past both delays, so a
    // surviving "first" would show up.
    MainThreadDispatcher::SingletonExecuteOnMainThread([&] { ran.push_back("second"); }, 0.5f);
    Frame(0.25);
    Frame(0.25);
    Frame(0.25);
    Frame(0.25);
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    // A delay of zero starts no countdown, and the callback is not run at all.
    MainThreadDispatcher::SingletonExecuteOnMainThread([&] { ran.push_back("never"); }, 0.0f);
    Frames(3);
    EXPECT_EQ(ran.size(), 1u);
}
