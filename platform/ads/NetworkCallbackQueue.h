#pragma once

#include <cstdint>
#include <functional>
#include <vector>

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
    size_t PendingCount() const { return m_Pending.size(); }

private:
    struct Pending {
        double due = 0;          // real time at which it may run
        int64_t afterFrame = 0;  // the frame that scheduled it; it runs in a later one
        uint64_t order = 0;      // scheduling order among equal due times
        std::function<void()> callback;
    };

    // Runs what is due on every live queue (frame start).
    static void PumpAll();
    void Pump();

    std::vector<Pending> m_Pending;  // waiting, in scheduling order
    uint64_t m_NextOrder = 0;        // order stamp of the next scheduled callback
};

}  // namespace platform
