#pragma once

#include <functional>

#include "engine/core/MainThreadQueue.h"

namespace platform {

// Callbacks of a simulated network client, delivered on the main thread at the start of a later frame
// once their delay has passed in real time. Pending callbacks die with the queue and with an engine reset.
class NetworkCallbackQueue {
public:
    NetworkCallbackQueue();
    ~NetworkCallbackQueue();
    NetworkCallbackQueue(const NetworkCallbackQueue&) = delete;
    NetworkCallbackQueue& operator=(const NetworkCallbackQueue&) = delete;

    // Delivers the callback at the first frame after this one at which `delay` real seconds have passed.
    void Schedule(double delay, std::function<void()> callback);
    size_t PendingCount() const { return m_Pending.Count(); }

private:
    // Runs what is due on every live queue (frame start).
    static void PumpAll();
    void Pump();

    // Waiting, due at a real time, each run in a frame after the one that scheduled it.
    engine::MainThreadQueue m_Pending{engine::MainThreadQueue::Locking::PerEntry};
};

}  // namespace platform
