/*
 * Checks that three different endings of an advert on the network fake each come out of the event
 * bus as one closed event carrying the right format. The raiser sits between the two sides: the
 * test raises callbacks on the fake, and the binding collects what reaches the bus.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ads/Core/Ads/AdEvents.h"
#include "ads/Max/Common/AdCallback.h"
#include "ads/Max/Common/AdEventBusRaiser.h"
#include "ads/support/AdsFixture.h"
#include "services/Core/Utility/EventBus/EventBinding.h"
#include "services/Core/Utility/EventBus/EventBus.h"

using namespace Morvik::Advertisement;
using namespace Morvik::Advertisement::Max;

namespace {

using AdClosedEventTest = AdsFixture;

TEST_F(AdClosedEventTest, AHideOrAFailedDisplayOfAnyUnitRaisesTheClosedEventWithItsFormat) {
    std::vector<AdClosedEvent> closed;
    auto binding = std::make_shared<Morvik::EventBinding<AdClosedEvent>>(
        Morvik::EventBinding<AdClosedEvent>::Callback::Lambda(
            [&](const AdClosedEvent& event) { closed.push_back(event); }));
    Morvik::EventBus<AdClosedEvent>::Register(binding);
    // Must exist before the callbacks below are raised; nothing else here links them to the bus.
    AdEventBusRaiser raiser;
    AdInfo ad;
    ad.adUnitIdentifier = "i";
    max->Interstitial.OnAdHiddenEvent.Raise("i", ad);
    max->Rewarded.OnAdDisplayFailedEvent.Raise("r", ErrorInfo{-23, "failed", ""}, AdInfo{});
    max->Banner.OnAdCollapsedEvent.Raise("b", AdInfo{});
    // The lambda refers to the local vector, so the binding leaves the bus before that vector is
    // gone.
    Morvik::EventBus<AdClosedEvent>::Deregister(binding);

    ASSERT_EQ(closed.size(), 3u);
    EXPECT_EQ(closed[0].AdUnit, "i");
    EXPECT_EQ(closed[0].Format, EAdFormat::Interstitial);
    EXPECT_EQ(closed[1].Format, EAdFormat::RewardedVideo);
    EXPECT_EQ(closed[2].Format, EAdFormat::Banner);
}

}  // namespace
