/*
 * Fills in the rewarded side of the bid-floor ladder. Unlike the interstitial one, it passes no
 * close callback to the base and hands the caller's callback to the chosen unit instead.
 */
#include "ads/Max/AdUnit/RewardedBIdfloorSuper.h"

#include <exception>

#include "ads/Core/Ads/AdLoadPermission.h"
#include "platform/adnetwork_a/IMaxClient.h"
#include "platform/adnetwork_a/MaxClient.h"

namespace Morvik::Advertisement::Max::BidfloorSuper {

bool RewardedBIdfloorSuper::CanLoad() const {
    return AdLoadPermission::CanLoadRewarded();
}

void RewardedBIdfloorSuper::DisableAutoRetry(const std::string& adId) {
    try {
        platform::MaxClient::Get().SetRewardedAdExtraParameter(adId, "disable_auto_retries", "true");
    } catch (const std::exception& e) {
        AdDebugger::LogWarning(e.what());
    }
}

bool RewardedBIdfloorSuper::Show(std::function<void()> onReceive) {
    // The unit displays on a later frame, so the reward callback is in place before the advert is.
    AdUnitRewarded* unit = AdUnitProviderBase::Show(nullptr);
    // With no unit to show, onReceive is dropped without running.
    if (!unit) return false;
    // Assigning replaces a callback left from an earlier show that ended without a reward, so that
    // one can no longer run.
    unit->SetOnReceived(std::move(onReceive));
    return true;
}

std::vector<AdUnit*> RewardedBIdfloorSuper::AllIds() const {
    const auto& units = AdUnitProviderBase::AllIds();
    return {units.begin(), units.end()};
}

}  // namespace Morvik::Advertisement::Max::BidfloorSuper
