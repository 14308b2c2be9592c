/*
 * Runs one delayed call at a time as a routine on the SDK runner; m_Pending both marks the wait
 * and is the handle that cancels it.
 */
#include "ads/Max/AdUnit/AdLoadRetry.h"

#include <algorithm>
#include <cmath>

#include "services/Core/MorvikGo.h"

namespace Morvik::Advertisement::Max {

float AdLoadRetry::DelayOf(int32_t exponent) {
    // Exponent 3 gives 8 s, while -2 is raised to 0 and gives 1 s.
    return std::ldexp(1.0f, std::clamp(exponent, 0, kMaxDelayExponent));
}

bool AdLoadRetry::Schedule(float delay, std::function<void()> retry) {
    if (IsPending()) return false;
    m_Pending = MorvikGo::StartRoutine(IERetry(m_Life.Weak(), delay, std::move(retry)));
    return IsPending();
}

void AdLoadRetry::Restart(float delay, std::function<void()> retry) {
    Stop();
    Schedule(delay, std::move(retry));
}

void AdLoadRetry::Stop() {
    if (!IsPending()) return;
    if (MorvikGo* runner = MorvikGo::Instance()) runner->StopCoroutine(m_Pending);
    m_Pending = {};
}

engine::Routine AdLoadRetry::IERetry(engine::Ref<AdLoadRetry> self, float delay,
                                     std::function<void()> retry) {
    co_await engine::WaitForSeconds(delay);
    AdLoadRetry* live = self.Get();
    if (!live) co_return;
    // Cleared before the call, so that `retry` can schedule the next one; Schedule would otherwise
    // still see this one as pending and refuse.
    live->m_Pending = {};
    retry();
}

}  // namespace Morvik::Advertisement::Max
