#pragma once

#include <functional>
#include <thread>

namespace engine {

// Work handed to the main thread from any thread; the frame loop drains it between frames.
class MainThread {
public:
    // Queues a callback; safe from any thread. Runs on the main thread at the next drain.
    static void Post(std::function<void()> callback);
    // Runs every queued callback in order, including ones queued while draining.
    static void Drain();
    static bool IsMainThread();
    // Marks the calling thread as the main thread (the engine does it at start-up).
    static void BindToCurrentThread();
    // Drops queued callbacks (between tests).
    static void Reset();

private:
    static std::thread::id s_MainThread;  // the thread that drains
};

}  // namespace engine
