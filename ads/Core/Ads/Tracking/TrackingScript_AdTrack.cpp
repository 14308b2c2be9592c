/*
 * Holds one ad_track record and turns it into analytics parameters. Callers fill the fields
 * directly or through AddAdInfo, and Parameters then writes the action and format, adds the
 * optional fields that are set, and ends with the connection state.
 */
#include "ads/Core/Ads/Tracking/TrackingScript_AdTrack.h"

#include "engine/core/EnumNames.h"
#include "platform/Services.h"
#include "platform/reachability/IReachability.h"

namespace Morvik::Advertisement {

namespace {
// The order must match ACTION_NAME's values, since the lookup goes by position.
constexpr engine::EnumNames<ACTION_NAME, 7> kActionNames({"opportunity", "sdk_success", "load_success",
                                                          "show_fail", "show_success", "show_end", "click"});
}  // namespace

std::string_view EnumName(ACTION_NAME value) {
    return kActionNames.NameOf(value);
}

std::vector<platform::AnalyticsParameter> TrackingScript_AdTrack::Parameters() const {
    std::vector<platform::AnalyticsParameter> parameters;
    parameters.emplace_back("action_name", std::string(EnumName(action_name)));
    parameters.emplace_back("ad_format", std::string(EnumName(ad_format)));
    // Applovin is left out, so a record without this parameter means that platform.
    if (ad_platform != EAdPlatform::Applovin)
        parameters.emplace_back("ad_platform", std::string(EnumName(ad_platform)));
    // Points at the members to avoid copying strings that may be skipped. With only placement and
    // opportunity_id filled, the loop adds those two, in this order.
    const std::pair<const char*, const std::string*> texts[] = {
        {"ad_unit_id", &ad_unit_id},
        {"ad_network", &ad_network},
        {"placement", &placement},
        {"opportunity_id", &opportunity_id},
        {"network_error_info", &network_error_info},
        {"mediation_error_info", &mediation_error_info}};
    for (const auto& [name, value] : texts)
        if (!value->empty()) parameters.emplace_back(name, *value);
    // Read when the parameters are built, not when the record was filled.
    const bool online = platform::Services::Reachability().InternetReachability() !=
                        platform::NetworkReachability::NotReachable;
    parameters.emplace_back("status_internet", online ? "1" : "0");
    return parameters;
}

void TrackingScript_AdTrack::AddAdInfo(EAdFormat adFormat, std::string_view adUnitId,
                                       std::string_view placement_, EAdPlatform adPlatform,
                                       std::string_view adNetwork) {
    // Leaves the action, opportunity id and error texts alone; the caller sets those itself.
    ad_format = adFormat;
    ad_unit_id = std::string(adUnitId);
    placement = std::string(placement_);
    ad_platform = adPlatform;
    ad_network = std::string(adNetwork);
}

}  // namespace Morvik::Advertisement
