#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/MainThreadQueue.h"

namespace core {

// Runs callbacks from any thread on the main thread, at the next frame or after a delay in real seconds.
class MainThreadDispatcher final : public engine::Component {
public:
    using Action = std::function<void()>;

    // Creates the persistent "MainThreadDispatcher" object (once, at start-up).
    static void Initialization();

    // Queues the action to run delay real seconds from now; answers its run time, or 0 when the action ran
    // at once (no dispatcher yet, on the main thread) or was empty. The label names it in crash reports.
    static float RunOnMainThread(Action action, float timeDelay, std::string label = {});
    // Queues the action for the next drain, ahead of every delayed entry.
    static void RunOnMainThread(Action action, std::string label = {});
    // Queues the start of a routine on the dispatcher.
    static void RunOnMainThread(std::function<engine::Routine()> routine);
    // One pending countdown callback in unscaled frame seconds; a pending one is replaced unrun, and a time
    // of 0 or less leaves the countdown idle.
    static void SingletonExecuteOnMainThread(Action action, float time);

    static bool IsInitialized() { return s_Initialization.load(); }
    // Forgets queued entries and the countdown (tests).
    static void ResetStatics();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void Drain();
    static void StepCountdown();
    static void Report(const std::string& text);

    // Due at real seconds since start-up (0 = next drain), labelled with the operation for crash reports.
    static engine::MainThreadQueue s_Queue;
    static std::atomic<bool> s_Initialization;        // a dispatcher component exists
    static MainThreadDispatcher* s_Instance;          // the live dispatcher
    static Action s_SingletonCallback;                // the countdown callback
    static float s_SingletonTimeCountdown;            // seconds left, -1 when idle
};

}  // namespace core
