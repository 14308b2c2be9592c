#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "ads/Max/Common/AdCallback.h"
#include "engine/core/LifeToken.h"

namespace Morvik::Advertisement::Max {

// Reports every paid impression of network A: "paid_ad_impression", "ad_impression" (left out for
// network B demand that does not bid) and the revenue to the attribution service.
class AdRevenueTracking {
public:
    // The network names that mean network B (exact matches).
    static constexpr std::array<std::string_view, 5> NetworkAdmob = {
        "Google AdMob", "Google AdMob Native", "AdMob Native", "AdMob", "Google Ad Manager"};

    // Subscribes straight to the client's revenue events of interstitials, rewarded adverts and banners.
    AdRevenueTracking();
    AdRevenueTracking(const AdRevenueTracking&) = delete;
    AdRevenueTracking& operator=(const AdRevenueTracking&) = delete;

    static void ImpressionSuccessEvent(const AdInfo& info, std::string_view format);

private:
    engine::LifeToken<AdRevenueTracking> m_Life{this};  // the subscriptions act while this object lives
};

}  // namespace Morvik::Advertisement::Max
