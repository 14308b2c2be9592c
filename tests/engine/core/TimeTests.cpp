/*
 * Steps the engine clock by hand, one Frame call at a time, and checks how many fixed steps run
 * and in which frame a coroutine wait ends. The routines push a marker and the frame number into
 * one list on their host component, so a test can compare both the order and the frame of the
 * resumptions. The frame lengths given here are sums of powers of two, so they add up without
 * rounding and a wait ends exactly on its boundary.
 */
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class FixedCounter : public Component {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

class TimedRoutines : public Component {
public:
    std::vector<std::pair<int, int64_t>> resumed;  // (marker, frame)
    Routine Scaled(float seconds) {
        co_await WaitForSeconds(seconds);
        resumed.push_back({1, Time::frameCount()});
    }
    Routine Real(float seconds) {
        co_await WaitForSecondsRealtime(seconds);
        resumed.push_back({2, Time::frameCount()});
    }
    Routine NextFrames() {
        co_await NextFrame();
        resumed.push_back({3, Time::frameCount()});
        co_await WaitForFrames(2);
        resumed.push_back({4, Time::frameCount()});
    }
    Routine Child() {
        co_await WaitForSeconds(0.5f);
        resumed.push_back({5, Time::frameCount()});
    }
    Routine Parent() {
        // A finished child resumes its parent in the same frame, so markers 5 and 6 carry the same
        // frame number.
        co_await Child();
        resumed.push_back({6, Time::frameCount()});
    }
    Routine Fixed() {
        co_await WaitForFixedUpdate();
        resumed.push_back({7, Time::frameCount()});
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame();
        resumed.push_back({8, Time::frameCount()});
    }
    Routine Forever() {
        // There is no exit, so this routine ends only when something outside stops it, which is
        // what the stopping tests need.
        for (;;) {
            co_await NextFrame();
            resumed.push_back({9, Time::frameCount()});
        }
    }
};

class TimeTest : public EngineFixture {
protected:
    TimedRoutines* Host() { return GameObject::Create("host")->AddComponent<TimedRoutines>(); }
};

}  // namespace

TEST_F(TimeTest, FixedStepsAccumulateScaledTime) {
    auto* counter = GameObject::Create("c")->AddComponent<FixedCounter>();
    Time::SetFixedDeltaTime(0.25f);
    Frame(0.125);
    EXPECT_EQ(counter->steps, 0);
    Frame(0.125);
    EXPECT_EQ(counter->steps, 1);
    Frame(0.3125);  // 0.3125 accumulated: one more
    EXPECT_EQ(counter->steps, 2);
    Time::SetFixedDeltaTime(0.0625f);
    Frame(0.25);  // 0.0625 left + 0.25 = 5 steps of 0.0625
    EXPECT_EQ(counter->steps, 7);
    Time::SetTimeScale(0.0f);
    // Scale 0 adds nothing to the accumulated time, however many frames pass, so the count stays
    // at 7.
    Frames(10, 0.25);
    EXPECT_EQ(counter->steps, 7);
    Time::SetTimeScale(2.0f);
    // 0.0625 s at scale 2 is 0.125 s of scaled time, which is two steps of 0.0625: 7 + 2 = 9.
    Frame(0.0625);
    EXPECT_EQ(counter->steps, 9);
}

TEST_F(TimeTest, EachWaitEndsInItsFrame) {
    auto* host = Host();
    // Runs before the routines start, so the first frame that can resume one is frame 2.
    Frame(0.25);  // frame 1
    host->StartCoroutine(host->Scaled(0.5f));
    host->StartCoroutine(host->Real(0.5f));
    host->StartCoroutine(host->NextFrames());
    host->StartCoroutine(host->Parent());
    host->StartCoroutine(host->EndOfFrame());
    Frame(0.25);  // frame 2
    Frame(0.25);  // frame 3: 0.5 s passed
    Frame(0.25);  // frame 4
    Frame(0.25);  // frame 5
    // Marker 3 waits one frame and 8 follows it at the end of frame 2. The 0.5 s waits end in
    // frame 3 (0.25 + 0.25) in the order they were started, with the parent's 6 right after its
    // child's 5. Marker 4 comes two frames after marker 3, in frame 4.
    const std::vector<std::pair<int, int64_t>> expected{{3, 2}, {8, 2}, {1, 3}, {2, 3}, {5, 3}, {6, 3}, {4, 4}};
    EXPECT_EQ(host->resumed, expected);
}

TEST_F(TimeTest, ScaledWaitsFreezeAtTimeScaleZeroButRealOnesDoNot) {
    auto* host = Host();
    Time::SetTimeScale(0.0f);
    host->StartCoroutine(host->Scaled(0.5f));
    host->StartCoroutine(host->Real(0.5f));
    host->StartCoroutine(host->Fixed());
    Frames(10, 0.25);
    ASSERT_EQ(host->resumed.size(), 1u);
    // Only the real-time wait has ended, in frame 2 after 2 x 0.25 s. The fixed wait is still
    // pending because no fixed step runs at scale 0.
    EXPECT_EQ(host->resumed[0], (std::pair<int, int64_t>{2, 2}));
    Time::SetTimeScale(1.0f);
    Frame(0.25);
    Frame(0.25);
    // Two frames at scale 1 give the scaled wait its 0.5 s and let fixed steps run again, so
    // markers 1 and 7 join the earlier 2.
    EXPECT_EQ(host->resumed.size(), 3u);
}

TEST_F(TimeTest, DeactivatingTheHostStopsRoutinesButDisablingDoesNot) {
    auto* host = Host();
    host->StartCoroutine(host->Forever());
    Frame();
    host->SetEnabled(false);
    Frame();
    // One resumption before disabling and one after it: a disabled component keeps its routines.
    EXPECT_EQ(host->resumed.size(), 2u);
    host->gameObject()->SetActive(false);
    // No frame runs between the two calls, so it is the deactivation itself that stops the
    // routine, and activating again does not bring it back.
    host->gameObject()->SetActive(true);
    Frames(3);
    EXPECT_EQ(host->resumed.size(), 2u);
}

TEST_F(TimeTest, StoppedRoutineNeverResumesAndInactiveHostCannotStart) {
    ScopedLogCapture log;
    auto* host = Host();
    const Coroutine c = host->StartCoroutine(host->Forever());
    Frame();
    host->StopCoroutine(c);
    Frames(2);
    EXPECT_EQ(host->resumed.size(), 1u);
    host->gameObject()->SetActive(false);
    // The refused start returns a handle that tests false and logs an error instead of throwing.
    EXPECT_FALSE(host->StartCoroutine(host->Forever()));
    EXPECT_TRUE(log->Contains(LogType::Error,
                              "Coroutine couldn't be started because the the game object 'host' is inactive!"));
}
