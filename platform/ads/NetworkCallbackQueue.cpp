#include "platform/ads/NetworkCallbackQueue.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"

namespace platform {
namespace {

std::vector<NetworkCallbackQueue*>& LiveQueues() {
    static std::vector<NetworkCallbackQueue*> queues;
    return queues;
}

bool IsLive(const NetworkCallbackQueue* queue) {
    return std::find(LiveQueues().begin(), LiveQueues().end(), queue) != LiveQueues().end();
}

}  // namespace

NetworkCallbackQueue::NetworkCallbackQueue() {
    static const bool hooked = [] {
        engine::Engine::AddPhaseHook(engine::FramePhase::FrameStart, &NetworkCallbackQueue::PumpAll);
        engine::Engine::AddResetHook([] {
            for (NetworkCallbackQueue* queue : LiveQueues()) queue->m_Pending.Clear();
        });
        return true;
    }();
    (void)hooked;
    LiveQueues().push_back(this);
}

NetworkCallbackQueue::~NetworkCallbackQueue() {
    std::erase(LiveQueues(), this);
}

void NetworkCallbackQueue::Schedule(double delay, std::function<void()> callback) {
    m_Pending.Push({.callback = std::move(callback),
                    .due = engine::Time::unscaledTimeAsDouble() + std::max(0.0, delay),
                    .frame = engine::Time::frameCount()});
}

void NetworkCallbackQueue::PumpAll() {
    // A callback may destroy a client and its queue: walk a copy and skip queues that are gone. The copy
    // keeps its room from frame to frame; a nested pump makes its own.
    static std::vector<NetworkCallbackQueue*> spare;
    std::vector<NetworkCallbackQueue*> queues = std::move(spare);
    queues.assign(LiveQueues().begin(), LiveQueues().end());
    for (NetworkCallbackQueue* queue : queues) {
        if (IsLive(queue)) queue->Pump();
    }
    spare = std::move(queues);
}

void NetworkCallbackQueue::Pump() {
    const double now = engine::Time::unscaledTimeAsDouble();
    // What a callback schedules waits for a later frame; a callback may also destroy this queue.
    m_Pending.Drain({.now = [now] { return now; }, .beforeFrame = engine::Time::frameCount()},
                    [](const engine::MainThreadQueue::Entry&, std::string_view what) {
                        engine::Debug::LogException(what, {});
                    },
                    [this] { return IsLive(this); });
}

}  // namespace platform
