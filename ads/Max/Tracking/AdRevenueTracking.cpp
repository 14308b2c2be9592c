/*
 * Turns each paid impression of the network A client into analytics events and an attribution
 * record. The constructor subscribes one handler per format, which differ just in their label, and
 * they all lead to the static ImpressionSuccessEvent. That method builds one parameter list for
 * both events; whether the second event goes out depends on the network name and, for network B,
 * on the bidding placement ids.
 */
#include "ads/Max/Tracking/AdRevenueTracking.h"

#include <algorithm>

#include "ads/Core/Ads/AdStatic.h"
#include "ads/Core/Ads/IAdmobBiddingIdsProvider.h"
#include "platform/Services.h"
#include "platform/adnetwork_a/IMaxClient.h"
#include "platform/adnetwork_a/MaxClient.h"
#include "platform/attribution/IAttributionClient.h"
#include "platform/backend/IBackendClient.h"
#include "platform/text/NumberFormat.h"
#include "services/Core/Utility/Debugger/AdDebugger.h"

namespace Morvik::Advertisement::Max {
namespace {

// The comparison is case-sensitive: "AdMob" matches, "admob" does not.
bool IsAdmobNetwork(std::string_view name) {
    return std::find(AdRevenueTracking::NetworkAdmob.begin(), AdRevenueTracking::NetworkAdmob.end(), name) !=
           AdRevenueTracking::NetworkAdmob.end();
}

// Without a registered id provider no placement counts as bidding, so network B impressions then
// send no "ad_impression".
bool IsBiddingAdmobPlacement(std::string_view networkPlacement) {
    return IAdmobBiddingIdsProvider::Exist() &&
           IAdmobBiddingIdsProvider::Global()->ContainsId(networkPlacement);
}

}  // namespace

AdRevenueTracking::AdRevenueTracking() {
    platform::IMaxClient& client = platform::MaxClient::Get();
    // The label is kept as a view, so it must outlive the subscription, as the literals below do.
    // The weak token turns a callback that comes after this object's end into a no-op, since the
    // handlers are not unsubscribed here.
    auto handler = [alive = m_Life.Weak()](std::string_view label) {
        return [alive, label](const std::string&, const AdInfo& info) {
            if (alive) ImpressionSuccessEvent(info, label);
        };
    };
    client.Interstitial.OnAdRevenuePaidEvent.Add(handler("Interstitial"));
    client.Rewarded.OnAdRevenuePaidEvent.Add(handler("Rewarded_Video"));
    client.Banner.OnAdRevenuePaidEvent.Add(handler("Banner"));
}

void AdRevenueTracking::ImpressionSuccessEvent(const AdInfo& info, std::string_view format) {
    const double revenue = info.revenue;
    // Formatted once, so the events and the log line show the same text, while the attribution
    // record gets the unrounded number.
    const std::string value = platform::NumberFormat::Shortest(revenue);
    const std::vector<platform::AnalyticsParameter> parameters = {
        {"ad_platform", "APPLOVIN"},
        {"currency", "usd"},
        {"value", value},
        {"ad_unit_name", info.adUnitIdentifier},
        {"ad_network", info.networkName},
        {"ad_format", std::string(format)},
        {"placement", AdStatic::GetAdsPosition()},
        {"ad_unit_network_id", info.networkPlacement},
    };
    platform::IBackendClient& backend = platform::Services::Backend();
    backend.LogEvent("paid_ad_impression", parameters);
    // A network outside the list sends this event at once. "AdMob" sends it for a listed placement
    // id; with an unlisted one, just "paid_ad_impression" goes out.
    if (!IsAdmobNetwork(info.networkName) || IsBiddingAdmobPlacement(info.networkPlacement))
        backend.LogEvent("ad_impression", parameters);

    platform::AdRevenueRecord record;
    record.source = "applovin_max_sdk";
    record.revenue = revenue;
    record.currency = "USD";
    record.network = info.networkName;
    record.adUnit = info.adUnitIdentifier;
    record.placement = info.placement;
    platform::Services::Attribution().TrackAdRevenue(record);

    AdDebugger::Log("Track Event Revenue Paid: " + value + " USD");
}

}  // namespace Morvik::Advertisement::Max
