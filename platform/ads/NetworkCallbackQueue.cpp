#include "platform/ads/NetworkCallbackQueue.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace platform {
namespace {

std::vector<NetworkCallbackQueue*>& LiveQueues() {
    static std::vector<NetworkCallbackQueue*> queues;
    return queues;
}

}  // namespace

NetworkCallbackQueue::NetworkCallbackQueue() {
    static const bool hooked = [] {
        engine::Engine::AddPhaseHook(engine::FramePhase::FrameStart, &NetworkCallbackQueue::PumpAll);
        engine::Engine::AddResetHook([] {
            for (NetworkCallbackQueue* queue : LiveQueues()) queue->m_Pending.clear();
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
    if (!callback) return;
    m_Pending.push_back({engine::Time::unscaledTimeAsDouble() + std::max(0.0, delay),
                         engine::Time::frameCount(), m_NextOrder++, std::move(callback)});
}

void NetworkCallbackQueue::PumpAll() {
    // A callback may destroy a client and its queue: walk a copy and skip queues that are gone.
    const std::vector<NetworkCallbackQueue*> queues = LiveQueues();
    for (NetworkCallbackQueue* queue : queues) {
        if (std::find(LiveQueues().begin(), LiveQueues().end(), queue) != LiveQueues().end()) queue->Pump();
    }
}

void NetworkCallbackQueue::Pump() {
    const double now = engine::Time::unscaledTimeAsDouble();
    const int64_t frame = engine::Time::frameCount();
    for (;;) {
        auto next = m_Pending.end();
        for (auto it = m_Pending.begin(); it != m_Pending.end(); ++it) {
            if (it->afterFrame >= frame || it->due > now) continue;
            if (next == m_Pending.end() || it->due < next->due ||
                (it->due == next->due && it->order < next->order))
                next = it;
        }
        if (next == m_Pending.end()) return;
        std::function<void()> callback = std::move(next->callback);
        m_Pending.erase(next);
        callback();  // may schedule more; those wait for a later frame
        if (std::find(LiveQueues().begin(), LiveQueues().end(), this) == LiveQueues().end()) return;
    }
}

}  // namespace platform
