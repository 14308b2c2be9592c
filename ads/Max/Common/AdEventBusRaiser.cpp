/*
 * Translates router callbacks into typed events on the SDK bus. The constructor registers under
 * ANY_ID for each kind of callback, and each handler copies the fields its event needs from the ad
 * record before raising it. Registrations add up and can't be removed, so a second instance would
 * raise every one of these events twice.
 */
#include "ads/Max/Common/AdEventBusRaiser.h"

#include "ads/Core/Ads/AdEvents.h"
#include "ads/Core/Ads/AdStatic.h"
#include "ads/Max/Common/AdCallback.h"
#include "services/Core/Utility/EventBus/EventBus.h"

namespace Morvik::Advertisement::Max {

AdEventBusRaiser::AdEventBusRaiser() {
    AdCallback::RegisterOnAdLoadedEvent(AdCallback::ANY_ID, [](EAdFormat format, const AdInfo& ad) {
        AdLoadedEvent event;
        event.AdUnit = ad.adUnitIdentifier;
        event.Format = format;
        EventBus<AdLoadedEvent>::Raise(std::move(event));
    });
    AdCallback::RegisterOnAdDisplayedEvent(AdCallback::ANY_ID, [](EAdFormat format, const AdInfo& ad) {
        AdImpressionEvent event;
        event.AdUnit = ad.adUnitIdentifier;
        event.Format = format;
        // The ad record isn't the source of the position; it is read from AdStatic when the
        // displayed callback arrives, not when the show was requested.
        event.Position = AdStatic::GetAdsPosition();
        EventBus<AdImpressionEvent>::Raise(std::move(event));
    });
    AdCallback::RegisterOnAdRevenuePaidEvent(AdCallback::ANY_ID, [](EAdFormat format, const AdInfo& ad) {
        AdPaidEvent event;
        event.Format = format;
        event.Revenue = ad.revenue;
        EventBus<AdPaidEvent>::Raise(std::move(event));
    });
    AdCallback::RegisterOnAdClickedEvent(AdCallback::ANY_ID, [](EAdFormat format, const AdInfo&) {
        AdClickEvent event;
        event.Format = format;
        EventBus<AdClickEvent>::Raise(std::move(event));
    });
    // Shared by two registrations, so a listener waiting for the close also hears of an advert
    // that failed to display.
    auto raiseClosed = [](EAdFormat format, const AdInfo& ad) {
        AdClosedEvent event;
        event.AdUnit = ad.adUnitIdentifier;
        event.Format = format;
        EventBus<AdClosedEvent>::Raise(std::move(event));
    };
    AdCallback::RegisterOnAdHiddenEvent(AdCallback::ANY_ID, raiseClosed);
    // The error is dropped here: bus listeners can't tell a failed display from a normal close by
    // this event.
    AdCallback::RegisterOnAdDisplayFailedEvent(
        AdCallback::ANY_ID,
        [raiseClosed](EAdFormat format, const ErrorInfo&, const AdInfo& ad) { raiseClosed(format, ad); });
}

}  // namespace Morvik::Advertisement::Max
