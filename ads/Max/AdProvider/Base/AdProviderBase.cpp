/*
 * Keeps an ad format's tracking funnel turning: a show result is tracked first and only then opens
 * the next opportunity, so the result is reported before the new one begins. An advert that is
 * already loaded answers that new opportunity at once.
 */
#include "ads/Max/AdProvider/Base/AdProviderBase.h"

#include "ads/Core/Ads/Tracking/AdTrack.h"
#include "ads/Max/Tracking/AdTrackMax.h"

namespace Morvik::Advertisement::Max {

void AdProviderBase::StartOpportunity() {
    AdTrack::StartOpportunity(Format());
    if (IsOpportunitySuccess()) OpportunitySuccess(nullptr);
}

void AdProviderBase::CheckOpportunitySuccess() {
    if (IsOpportunitySuccess()) OpportunitySuccess(nullptr);
}

void AdProviderBase::OpportunitySuccess(const AdInfo*) {
    AdTrack::OpportunitySuccess(Format());
}

void AdProviderBase::OpportunityShowSuccess(const AdInfo* info) {
    AdTrackMax::TrackShowSuccessEvent(Format(), info);
    StartOpportunity();
}

void AdProviderBase::OpportunityShowFail(const ErrorInfo* error) {
    if (!error) return;
    AdTrackMax::TrackAdShowFailEvent(Format(), *error);
    StartOpportunity();
}

}  // namespace Morvik::Advertisement::Max
