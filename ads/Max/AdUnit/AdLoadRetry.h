#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/LifeToken.h"
#include "engine/core/Routine.h"

namespace Morvik::Advertisement::Max {

// The one pending load retry of a unit or a tier: a delayed call on the SDK runner in scaled game
// time. A second failure while a retry waits does not start another chain. Once the owner is gone a
// pending retry does nothing.
class AdLoadRetry {
public:
    static constexpr int32_t kMaxDelayExponent = 16;  // remote exponents beyond this wait 2^16 s

    AdLoadRetry() = default;
    AdLoadRetry(const AdLoadRetry&) = delete;
    AdLoadRetry& operator=(const AdLoadRetry&) = delete;

    // 2^exponent seconds, the exponent held within 0..kMaxDelayExponent.
    static float DelayOf(int32_t exponent);

    bool IsPending() const { return static_cast<bool>(m_Pending); }
    // Calls `retry` after `delay` s unless a retry is already pending; whether it scheduled one.
    bool Schedule(float delay, std::function<void()> retry);
    // Drops a pending retry and schedules this one.
    void Restart(float delay, std::function<void()> retry);

private:
    static engine::Routine IERetry(engine::Ref<AdLoadRetry> self, float delay, std::function<void()> retry);
    void Stop();

    engine::Coroutine m_Pending;                                                // the waiting retry, if any
    engine::LifeToken<AdLoadRetry> m_Life{this};  // seen by the routine
};

}  // namespace Morvik::Advertisement::Max
