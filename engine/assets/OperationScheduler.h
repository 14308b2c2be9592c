#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AsyncOperationHandle.h"

namespace engine {

// Runs asset operations on the main thread: each finishes at the frame start a given number of frames
// after it was scheduled, and its completion callbacks run there, between frames.
class OperationScheduler {
public:
    // Does the operation's work: it must succeed or fail the state.
    using Work = std::function<void(OperationState&)>;

    // Finishes `latencyFrames` frame starts from now (at least one). Operations finishing in the same frame
    // run by descending priority, then in order of scheduling. A gated operation waits until its gate is
    // done.
    static std::shared_ptr<OperationState> Start(std::string debugName, int latencyFrames, int priority,
                                                 Work work, std::shared_ptr<OperationState> gate = nullptr);
    // Drops a running operation without finishing it; answers whether it was running.
    static bool Cancel(const std::shared_ptr<OperationState>& state);
    static bool IsRunning(const std::shared_ptr<OperationState>& state);
    // Finishes a running operation (its gate first) and delivers its callbacks at once.
    static void FinishNow(const std::shared_ptr<OperationState>& state);
    // Delivers the pending callbacks of a finished operation at the next frame start.
    static void DeferCompleted(const std::shared_ptr<OperationState>& state);
    static size_t RunningCount();
};

}  // namespace engine
