/*
 * Forwards a rewarded unit's ready check, load and show to the ad client under the unit's id, and
 * routes the network's reward event back to the one-shot callback.
 */
#include "ads/Max/AdUnit/AdUnitRewarded.h"

#include <utility>

#include "platform/adnetwork_a/IMaxClient.h"
#include "platform/adnetwork_a/MaxClient.h"
#include "services/Core/Utility/Debugger/AdDebugger.h"

namespace Morvik::Advertisement::Max {

bool AdUnitRewarded::IsReadyInternal() const {
    return platform::MaxClient::Get().IsRewardedAdReady(AdId());
}

void AdUnitRewarded::InternalLoad() {
    platform::MaxClient::Get().LoadRewardedAd(AdId());
}

void AdUnitRewarded::InternalShow() {
    platform::MaxClient::Get().ShowRewardedAd(AdId());
}

void AdUnitRewarded::RegisterCallback() {
    AdUnit::RegisterCallback();
    // The router has no removal, so the lambda holds a reference that yields null once the unit is
    // gone, not a bare this.
    AdCallback::RegisterOnAdReceivedRewardEvent(
        AdId(), [self = Self()](EAdFormat format, const platform::MaxReward& reward,
                                const platform::MaxAdInfo& info) {
            if (AdUnit* live = self.Get())
                static_cast<AdUnitRewarded*>(live)->OnReceived(format, reward, info);
        });
}

void AdUnitRewarded::OnReceived(EAdFormat, const platform::MaxReward&, const platform::MaxAdInfo&) {
    AdDebugger::LogSilly("OnReceived: " + Identifier() + "_" + AdId());
    // Emptying the member before the call means a second reward event finds nothing to run, and a
    // callback that sets a new one keeps it.
    if (auto callback = std::exchange(m_OnReceived, nullptr)) callback();
}

}  // namespace Morvik::Advertisement::Max
