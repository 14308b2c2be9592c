/*
 * Builds ad funnel records and sends them with Track(). Load success, show success and show
 * failure look up the format's open opportunity in the map shared with AdTrack and send nothing
 * without one; show end and click go out regardless. The opportunity map is only read here, so an
 * entry must be in it before the first group has any effect. Except for show failure, the common
 * fields come from AddAdInfo.
 */
#include "ads/Max/Tracking/AdTrackMax.h"

#include "ads/Core/Ads/AdStatic.h"

namespace Morvik::Advertisement::Max {
namespace {

// The open opportunity of the format, or none.
const OptData* Open(EAdFormat format) {
    // Uses find because operator[] would insert an empty opportunity and make the format look
    // open. The returned pointer leads into the map and holds only while that entry stays there.
    const auto it = AdTrack::OptMap().find(format);
    return it == AdTrack::OptMap().end() ? nullptr : &it->second;
}

void TrackWithOpportunity(ACTION_NAME action, EAdFormat format, const AdInfo* info) {
    const OptData* opportunity = Open(format);
    if (!opportunity) return;
    TrackingScript_AdTrack record;
    record.action_name = action;
    record.opportunity_id = opportunity->ID;
    AdTrackMax::AddAdInfo(record, format, info);
    record.Track();
}

void TrackWithoutOpportunity(ACTION_NAME action, EAdFormat format, const AdInfo* info) {
    TrackingScript_AdTrack record;
    record.action_name = action;
    AdTrackMax::AddAdInfo(record, format, info);
    record.Track();
}

}  // namespace

void AdTrackMax::AddAdInfo(TrackingScript_AdTrack& record, EAdFormat format, const AdInfo* info) {
    record.ad_format = format;
    record.placement = AdStatic::GetAdsPosition();
    record.ad_platform = EAdPlatform::Applovin;
    // With a null info the record still goes out, just without unit id and network.
    if (info) {
        record.ad_unit_id = info->adUnitIdentifier;
        record.ad_network = info->networkName;
    }
}

void AdTrackMax::TrackAdLoadSuccessEvent(EAdFormat format, const AdInfo* info) {
    TrackWithOpportunity(ACTION_NAME::load_success, format, info);
}

void AdTrackMax::TrackShowSuccessEvent(EAdFormat format, const AdInfo* info) {
    TrackWithOpportunity(ACTION_NAME::show_success, format, info);
}

// Fills the record itself instead of through AddAdInfo, so a common field added there does not
// reach this one.
void AdTrackMax::TrackAdShowFailEvent(EAdFormat format, const ErrorInfo& error) {
    const OptData* opportunity = Open(format);
    if (!opportunity) return;
    TrackingScript_AdTrack record;
    record.action_name = ACTION_NAME::show_fail;
    record.opportunity_id = opportunity->ID;
    record.ad_format = format;
    record.network_error_info = error.message;
    record.mediation_error_info = error.mediatedNetworkErrorMessage;
    record.Track();
}

void AdTrackMax::TrackAdShowEndEvent(EAdFormat format, const AdInfo* info) {
    TrackWithoutOpportunity(ACTION_NAME::show_end, format, info);
}

void AdTrackMax::TrackAdClickEvent(EAdFormat format, const AdInfo* info) {
    TrackWithoutOpportunity(ACTION_NAME::click, format, info);
}

}  // namespace Morvik::Advertisement::Max
