/*
 * Fills in the interstitial side of the bid-floor ladder: the load permission, the client
 * parameter that stops automatic retries, and the conversions from the base's results to the
 * provider interface.
 */
#include "ads/Max/AdUnit/InterstitialBidfloorSuper.h"

#include <exception>

#include "ads/Core/Ads/AdLoadPermission.h"
#include "platform/adnetwork_a/IMaxClient.h"
#include "platform/adnetwork_a/MaxClient.h"

namespace Morvik::Advertisement::Max::BidfloorSuper {

bool InterstitialBidfloorSuper::CanLoad() const {
    return AdLoadPermission::CanLoadInterstitial();
}

void InterstitialBidfloorSuper::DisableAutoRetry(const std::string& adId) {
    try {
        // A standard exception from the client ends as a warning, so the caller carries on.
        platform::MaxClient::Get().SetInterstitialExtraParameter(adId, "disable_auto_retries", "true");
    } catch (const std::exception& e) {
        AdDebugger::LogWarning(e.what());
    }
}

bool InterstitialBidfloorSuper::Show(std::function<void()> onClose) {
    return AdUnitProviderBase::Show(std::move(onClose)) != nullptr;
}

std::vector<AdUnit*> InterstitialBidfloorSuper::AllIds() const {
    const auto& units = AdUnitProviderBase::AllIds();
    // A vector of derived pointers doesn't convert to one of base pointers, so the range is
    // copied.
    return {units.begin(), units.end()};
}

}  // namespace Morvik::Advertisement::Max::BidfloorSuper
