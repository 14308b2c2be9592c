/*
 * Tests the MorvikGo runner: how its single instance comes about and survives, how delayed calls
 * wait, how callbacks queued from other threads are drained, and when a routine can be started.
 * Delays and the queue move on only as frames pass, so the tests hand in work and then step the
 * engine with Frame or Frames before they look at the result.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "services/Core/MorvikGo.h"
#include "services/support/ServicesFixture.h"

using engine::LogType;
using Morvik::MorvikGo;

namespace {

class MorvikGoTest : public ServicesFixture {
protected:
    // Starts at 0 in each test, as GoogleTest makes a new fixture object for each.
    int runs = 0;  // delayed calls that ran
};

TEST_F(MorvikGoTest, TheFirstUseCreatesOnePersistentRunner) {
    engine::SceneManager::RegisterScene("Other", [](engine::Scene) {});
    MorvikGo* runner = MorvikGo::Instance();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->gameObject()->name(), "MorvikGo");
    EXPECT_EQ(MorvikGo::Instance(), runner);
    // Queued before the scene change, so its run below shows that pending calls survive the load
    // along with the runner.
    runner->InvokeDelay([this] { ++runs; }, 1.0f);

    engine::SceneManager::LoadScene("Other");
    EXPECT_EQ(MorvikGo::Instance(), runner);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<MorvikGo>().size(), 1u);
    Frames(60);
    EXPECT_EQ(runs, 1);
}

TEST_F(MorvikGoTest, ARunnerPlacedInASceneBecomesTheInstance) {
    // Placed before the first call of Instance(), which has to find this one and not create its
    // own.
    auto* placed = engine::GameObject::Create("Placed")->AddComponent<MorvikGo>();
    EXPECT_EQ(MorvikGo::Instance(), placed);
}

TEST_F(MorvikGoTest, InvokeDelayWaitsInScaledTime) {
    engine::Time::SetTimeScale(0.5f);
    MorvikGo::Instance()->InvokeDelay([this] { ++runs; }, 2.0f);
    Frames(7, 0.5);  // 3.5 s real, 1.75 s scaled
    EXPECT_EQ(runs, 0);
    // The eighth frame brings the scaled time to 8 × 0.5 × 0.5 = 2.0 s, so a delay ends when its
    // time is reached, not only when it is passed.
    Frame(0.5);
    EXPECT_EQ(runs, 1);
    // Further frames show that the call runs once and does not repeat.
    Frames(10, 0.5);
    EXPECT_EQ(runs, 1);
}

TEST_F(MorvikGoTest, InvokeDelayStandsStillAtTimeScaleZero) {
    MorvikGo* runner = MorvikGo::Instance();
    engine::Time::SetTimeScale(0.0f);
    runner->InvokeDelay([this] { ++runs; }, 0.25f);
    // 25 s of real time, but none of it scaled.
    Frames(100, 0.25);
    EXPECT_EQ(runs, 0);
    engine::Time::SetTimeScale(1.0f);
    Frame(0.25);
    EXPECT_EQ(runs, 1);
}

TEST_F(MorvikGoTest, AZeroDelayRunsInTheNextFrameNotThisOne) {
    MorvikGo* runner = MorvikGo::Instance();
    Frame();
    // Queues its call from inside an Update, so that the frame of the request and the frame of the
    // run can be compared.
    struct Now : engine::Component {
        void Update() override {
            // Without this guard later updates would queue again and overwrite startFrame.
            if (fired) return;
            fired = true;
            MorvikGo::Instance()->InvokeDelay([this] { ranInFrame = engine::Time::frameCount(); }, 0.0f);
            startFrame = engine::Time::frameCount();
        }
        bool fired = false;
        int64_t startFrame = 0;
        int64_t ranInFrame = -1;
    };
    auto* probe = runner->gameObject()->AddComponent<Now>();
    Frame();
    EXPECT_EQ(probe->ranInFrame, -1);
    Frame();
    EXPECT_EQ(probe->ranInFrame, probe->startFrame + 1);
}

TEST_F(MorvikGoTest, DelayedCallsAreDroppedWithTheRunner) {
    MorvikGo::Instance()->InvokeDelay([this] { ++runs; }, 0.1f);
    engine::Object::Destroy(MorvikGo::Instance()->gameObject());
    Frames(20);
    EXPECT_EQ(runs, 0);
    // Destroying the runner does not end its use: the next request gets a new one, without the old
    // one's calls.
    EXPECT_NE(MorvikGo::Instance(), nullptr);
}

TEST_F(MorvikGoTest, WorkerThreadsFillTheQueueAndTheMainThreadDrainsItInAppendOrder) {
    MorvikGo* runner = MorvikGo::Instance();
    constexpr int kPerThread = 500;
    std::mutex orderLock;
    std::vector<int> appended;  // order in which the workers appended
    std::vector<int> ran;       // order in which the main thread ran them
    std::atomic<bool> offMain{false};
    const std::thread::id mainThread = std::this_thread::get_id();
    auto work = [&](int base) {
        for (int i = 0; i < kPerThread; ++i) {
            const int id = base + i;
            // One lock around the append, so the recorded order is the queue's order.
            std::lock_guard lock(orderLock);
            appended.push_back(id);
            // The id is captured by value because the loop's variable is gone by the time the main
            // thread runs the callback.
            runner->InvokeOnMainThread([&, id] {
                if (std::this_thread::get_id() != mainThread) offMain = true;
                ran.push_back(id);
            });
        }
    };
    // The ids run from 0 to 499 and from 10000 to 10499, so no two callbacks share one.
    std::thread first(work, 0);
    std::thread second(work, 10000);
    // Both workers are done before the frame runs, so the queue is complete and the vectors can be
    // read without the lock.
    first.join();
    second.join();
    // An empty callback is accepted and must neither stop the drain nor add to what ran.
    runner->InvokeOnMainThread(nullptr);
    EXPECT_TRUE(ran.empty());
    Frame();
    EXPECT_EQ(ran, appended);
    EXPECT_EQ(ran.size(), 2u * kPerThread);
    EXPECT_FALSE(offMain);
}

TEST_F(MorvikGoTest, TheDrainGoesOnAfterAFailureAndRunsWhatCallbacksQueue) {
    MorvikGo* runner = MorvikGo::Instance();
    std::vector<std::string> ran;
    runner->InvokeOnMainThread([] { throw std::runtime_error("queued failure"); });
    runner->InvokeOnMainThread([&] {
        ran.push_back("second");
        runner->InvokeOnMainThread([&] { ran.push_back("queued by second"); });
    });
    runner->InvokeOnMainThread([&] { ran.push_back("third"); });
    engine::ScopedLogCapture log;
    Frame();
    // A callback queued during the drain goes to the end of the queue and still runs in the same
    // frame, after "third".
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "third", "queued by second"}));
    EXPECT_TRUE(log->Contains(LogType::Exception, "queued failure"));
    // Nothing is left over for a second frame, so no callback runs twice.
    Frame();
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(MorvikGoTest, AThrowThatIsNoStandardExceptionIsLoggedAndTheDrainGoesOn) {
    MorvikGo* runner = MorvikGo::Instance();
    bool nextRan = false;
    // An int carries no what() text, so the log has to fall back on a fixed message.
    runner->InvokeOnMainThread([] { throw 7; });
    runner->InvokeOnMainThread([&] { nextRan = true; });
    engine::ScopedLogCapture log;
    Frame();
    EXPECT_TRUE(nextRan);
    EXPECT_TRUE(log->Contains(LogType::Exception, "Unknown exception"));
}

TEST_F(MorvikGoTest, AnInactiveRunnerKeepsItsQueueUntilActiveAgain) {
    MorvikGo* runner = MorvikGo::Instance();
    int queued = 0;
    // An inactive runner takes new callbacks but does not drain them.
    runner->gameObject()->SetActive(false);
    runner->InvokeOnMainThread([&] { ++queued; });
    Frames(3);
    EXPECT_EQ(queued, 0);
    runner->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(queued, 1);
}

TEST_F(MorvikGoTest, StartRoutineRunsOnTheRunnerOrReportsThatThereIsNone) {
    // The counter is passed as a parameter, which the coroutine keeps in its own frame. Captures
    // of a lambda coroutine would die with the lambda.
    struct Waiter {
        static engine::Routine Run(int* count) {
            co_await engine::WaitForFrames(2);
            ++*count;
        }
    };
    int count = 0;
    EXPECT_TRUE(MorvikGo::StartRoutine(Waiter::Run(&count)));
    Frames(3);
    EXPECT_EQ(count, 1);

    // The runner is removed at once and the application is quitting, so here no new runner takes
    // its place and the start must fail with an error.
    engine::Object::DestroyImmediate(MorvikGo::Instance()->gameObject());
    engine::Application::Quit();
    engine::ScopedLogCapture log;
    EXPECT_FALSE(MorvikGo::StartRoutine(Waiter::Run(&count)));
    EXPECT_TRUE(log->Contains(
        LogType::Error, "MorvikGo instance is not initialized. Please ensure MorvikGo is in the scene."));
}

}  // namespace
