/*
 * Tracks one open opportunity per ad format and reports its steps. StartOpportunity puts a fresh
 * id in the shared map, and the later reports look it up there, so a format that has not been
 * started reports nothing.
 */
#include "ads/Core/Ads/Tracking/AdTrack.h"

#include "ads/Core/Ads/Tracking/TrackingScript_AdTrack.h"
#include "engine/core/ResettableState.h"
#include "platform/text/Uuid.h"

namespace Morvik::Advertisement {

namespace {
struct AdTrackState {
    std::map<EAdFormat, OptData> optMap;  // opportunity data by format
};
}  // namespace

std::map<EAdFormat, OptData>& AdTrack::OptMap() {
    return engine::ResettableState<AdTrackState>().optMap;
}

void AdTrack::StartOpportunity(EAdFormat format) {
    OptData& data = OptMap()[format];
    // Replaces any earlier opportunity of the format, so later reports carry the new id. Back at
    // Loading, the format can report one success again.
    data = OptData{platform::Uuid::NewV4(), EOptStatus::Loading};
    TrackingScript_AdTrack record;
    record.action_name = ACTION_NAME::opportunity;
    record.ad_format = format;
    record.opportunity_id = data.ID;
    record.Track();
}

void AdTrack::OpportunitySuccess(EAdFormat format) {
    const auto it = OptMap().find(format);
    // A second load under the same opportunity stops here, keeping sdk_success to one per id.
    if (it == OptMap().end() || it->second.Status == EOptStatus::LoadSuccess) return;
    it->second.Status = EOptStatus::LoadSuccess;
    TrackingScript_AdTrack record;
    record.action_name = ACTION_NAME::sdk_success;
    record.opportunity_id = it->second.ID;
    record.ad_format = format;
    record.Track();
}

void AdTrack::TrackAdShowFailNotReadyEvent(std::string_view position, EAdFormat format) {
    const auto it = OptMap().find(format);
    // Without an entry there is no opportunity id to report the failure against.
    if (it == OptMap().end()) return;
    TrackingScript_AdTrack record;
    record.action_name = ACTION_NAME::show_fail;
    record.opportunity_id = it->second.ID;
    record.ad_format = format;
    record.placement = std::string(position);
    record.network_error_info = "not_ready";
    record.mediation_error_info = "not_ready";
    record.Track();
}

}  // namespace Morvik::Advertisement
