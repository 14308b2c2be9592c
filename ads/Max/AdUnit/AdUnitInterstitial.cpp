/*
 * Supplies the network client calls behind the base unit's ready, load and show steps, keyed by
 * the unit's id; load results come back through the base class's handlers.
 */
#include "ads/Max/AdUnit/AdUnitInterstitial.h"

#include "platform/adnetwork_a/IMaxClient.h"
#include "platform/adnetwork_a/MaxClient.h"

namespace Morvik::Advertisement::Max {

bool AdUnitInterstitial::IsReadyInternal() const {
    return platform::MaxClient::Get().IsInterstitialReady(AdId());
}

void AdUnitInterstitial::InternalLoad() {
    platform::MaxClient::Get().LoadInterstitial(AdId());
}

void AdUnitInterstitial::InternalShow() {
    platform::MaxClient::Get().ShowInterstitial(AdId());
}

}  // namespace Morvik::Advertisement::Max
