#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Morvik {

// The SDK's runner: hosts delayed calls and routines for plain SDK objects, and drains a queue that
// any thread may fill into the main thread once per frame.
class MorvikGo : public engine::Component {
public:
    // The runner, created on first use as a persistent object "MorvikGo"; none while the application
    // is quitting.
    static MorvikGo* Instance();
    // Starts a routine on the runner; an empty handle (and an error) when there is no runner.
    static engine::Coroutine StartRoutine(engine::Routine routine);

    // Runs the callback in the first frame at which the delay has passed in scaled time (never in this one).
    void InvokeDelay(std::function<void()> callback, float delay);
    // Any thread: queues the callback for the next drain.
    void InvokeOnMainThread(std::function<void()> callback);

    void Awake() override;
    void Update() override;

private:
    static engine::Routine IEInvokeDelay(std::function<void()> callback, float delay);

    static inline engine::Ref<MorvikGo> _instance;  // the runner
    // Waiting for the main thread, oldest first; its re-entrant lock is held through the whole drain.
    engine::MainThreadQueue _mainThreadActions{engine::MainThreadQueue::Locking::ThroughDrain};
};

}  // namespace Morvik
