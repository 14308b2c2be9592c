#pragma once

#include <string>
#include <string_view>

#include "ads/Core/Ads/AdEnums.h"
#include "ads/Core/Ads/Tracking/TrackingScriptBase.h"

namespace Morvik::Advertisement {

// The steps of an ad opportunity.
enum class ACTION_NAME {
    opportunity = 0,
    sdk_success = 1,
    load_success = 2,
    show_fail = 3,
    show_success = 4,
    show_end = 5,
    click = 6
};
std::string_view EnumName(ACTION_NAME value);

// The "ad_track" record of the opportunity funnel; empty texts send no parameter.
class TrackingScript_AdTrack : public TrackingScriptBase {
public:
    static constexpr const char* EVENT_NAME = "ad_track";

    std::string EventName() const override { return EVENT_NAME; }
    // action_name, ad_format, ad_platform (not for Applovin), the non-empty texts, status_internet.
    std::vector<platform::AnalyticsParameter> Parameters() const override;

    void AddAdInfo(EAdFormat adFormat, std::string_view adUnitId, std::string_view placement,
                   EAdPlatform adPlatform, std::string_view adNetwork);

    ACTION_NAME action_name = ACTION_NAME::opportunity;
    EAdFormat ad_format = EAdFormat::Interstitial;
    EAdPlatform ad_platform = EAdPlatform::Applovin;
    std::string ad_unit_id;
    std::string ad_network;
    std::string placement;
    std::string opportunity_id;
    std::string network_error_info;
    std::string mediation_error_info;
};

}  // namespace Morvik::Advertisement
