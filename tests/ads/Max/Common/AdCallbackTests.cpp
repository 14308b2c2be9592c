/*
 * Checks the path from the network client's events to their listeners. AdCallback hooks the
 * client's banner, interstitial and rewarded events and passes them on by advert id, adding the
 * format; AdEventBusRaiser and AdFullscreenShowingState turn such callbacks into bus events and a
 * showing flag. The tests put their listeners in place first, then raise client events by hand and
 * compare what arrives, in several cases including the order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/Core/Ads/AdEvents.h"
#include "ads/Core/Ads/AdStatic.h"
#include "ads/Max/Common/AdCallback.h"
#include "ads/Max/Common/AdEventBusRaiser.h"
#include "ads/Max/Common/AdFullscreenShowingState.h"
#include "ads/support/AdsFixture.h"
#include "services/Core/Utility/EventBus/EventBinding.h"
#include "services/Core/Utility/EventBus/EventBus.h"

using namespace Morvik::Advertisement;
using namespace Morvik::Advertisement::Max;

namespace {

// Collects the bus events of one type while it lives.
template <class T>
class BusRecorder {
public:
    // The callback stores `this`, so a recorder must stay where it was constructed: a copy or move
    // would leave the bus writing to the old object.
    BusRecorder()
        : binding(std::make_shared<Morvik::EventBinding<T>>(
              Morvik::EventBinding<T>::Callback::Lambda([this](const T& e) { events.push_back(e); }))) {
        Morvik::EventBus<T>::Register(binding);
    }
    // Deregister takes the very binding that was registered, which is why it is kept as a member;
    // without this call the bus would keep a callback into a destroyed object.
    ~BusRecorder() { Morvik::EventBus<T>::Deregister(binding); }
    std::vector<T> events;

private:
    std::shared_ptr<Morvik::EventBinding<T>> binding;
};

// Fills only the id and the revenue; the other fields keep their defaults.
AdInfo Ad(const std::string& id, double revenue = 0.002) {
    AdInfo info;
    info.adUnitIdentifier = id;
    info.revenue = revenue;
    return info;
}

using AdCallbackTest = AdsFixture;

TEST_F(AdCallbackTest, EveryCallbackOfAnIdReachesItsRegistrationsInOrderThenTheAnyListeners) {
    std::vector<std::string> seen;
    // Although registered first, this listener runs after both listeners of id a, and it is the
    // only one to hear about b.
    AdCallback::RegisterOnAdLoadedEvent(AdCallback::ANY_ID, [&](EAdFormat, const AdInfo& ad) {
        seen.push_back("any " + ad.adUnitIdentifier);
    });
    AdCallback::RegisterOnAdLoadedEvent("a", [&](EAdFormat f, const AdInfo&) {
        seen.push_back(std::string("first ") + std::string(EnumName(f)));
    });
    AdCallback::RegisterOnAdLoadedEvent("a", [&](EAdFormat, const AdInfo&) { seen.push_back("second"); });
    // The format follows from the client object that raises the event, so the rewarded one yields
    // RewardedVideo.
    max->Rewarded.OnAdLoadedEvent.Raise("a", Ad("a"));
    max->Interstitial.OnAdLoadedEvent.Raise("b", Ad("b"));
    EXPECT_EQ(seen, (std::vector<std::string>{"first RewardedVideo", "second", "any a", "any b"}));
}

TEST_F(AdCallbackTest, EachClientEventMapsToItsTableAndFormat) {
    std::vector<std::string> seen;
    // Builds a listener that notes its table and format. The `const auto&...` lets the same lambda
    // take the differing arguments of the events, such as an error or a reward; `table` is copied
    // because the listener outlives this call.
    auto note = [&](const char* table) {
        return [&seen, table](EAdFormat format, const auto&...) {
            seen.push_back(std::string(table) + " " + std::string(EnumName(format)));
        };
    };
    AdCallback::RegisterOnAdDisplayedEvent("u", note("displayed"));
    AdCallback::RegisterOnAdHiddenEvent("u", note("hidden"));
    AdCallback::RegisterOnAdDisplayFailedEvent("u", note("display_failed"));
    AdCallback::RegisterOnAdClickedEvent("u", note("clicked"));
    AdCallback::RegisterOnAdRevenuePaidEvent("u", note("paid"));
    AdCallback::RegisterOnAdLoadFailedEvent("u", note("load_failed"));
    AdCallback::RegisterOnAdReceivedRewardEvent("u", note("reward"));

    // For a banner, expanding arrives in the displayed table and collapsing in the hidden one.
    max->Banner.OnAdExpandedEvent.Raise("u", Ad("u"));
    max->Banner.OnAdCollapsedEvent.Raise("u", Ad("u"));
    max->Banner.OnAdClickedEvent.Raise("u", Ad("u"));
    max->Banner.OnAdLoadFailedEvent.Raise("u", ErrorInfo{});
    max->Interstitial.OnAdDisplayFailedEvent.Raise("u", ErrorInfo{}, Ad("u"));
    max->Interstitial.OnAdRevenuePaidEvent.Raise("u", Ad("u"));
    max->Rewarded.OnAdReceivedRewardEvent.Raise("u", Reward{}, Ad("u"));
    max->Rewarded.OnAdHiddenEvent.Raise("u", Ad("u"));
    // Follows the order of the raises, not of the registrations, with eight entries for eight
    // raises, so no event reaches a second table.
    EXPECT_EQ(seen, (std::vector<std::string>{"displayed Banner", "hidden Banner", "clicked Banner",
                                              "load_failed Banner", "display_failed Interstitial",
                                              "paid Interstitial", "reward RewardedVideo",
                                              "hidden RewardedVideo"}));
}

TEST_F(AdCallbackTest, ANewlyInstalledClientIsHookedAtTheNextUse) {
    int loads = 0;
    AdCallback::RegisterOnAdLoadedEvent("a", [&](EAdFormat, const AdInfo&) { ++loads; });
    // The listener of a was registered before this client existed and has to carry over to it.
    platform::FakeMaxClient& replacement = platform::MaxClient::InstallFake();
    // This unrelated registration is the use that hooks the new client; the listener of a is not
    // registered again.
    AdCallback::RegisterOnAdLoadedEvent("other", [](EAdFormat, const AdInfo&) {});
    replacement.Interstitial.OnAdLoadedEvent.Raise("a", Ad("a"));
    EXPECT_EQ(loads, 1);
}

TEST_F(AdCallbackTest, TheBusRaiserTurnsCallbacksIntoBusEvents) {
    BusRecorder<AdImpressionEvent> impressions;
    BusRecorder<AdPaidEvent> paid;
    BusRecorder<AdLoadedEvent> loaded;
    BusRecorder<AdClickEvent> clicks;
    AdEventBusRaiser raiser;
    // The raised events carry no position, so it is set in AdStatic beforehand and turns up in the
    // impression event.
    AdStatic::SetCurrentAdPosition("race_end", EAdFormat::Interstitial);

    max->Interstitial.OnAdDisplayedEvent.Raise("i", Ad("i"));
    max->Banner.OnAdExpandedEvent.Raise("b", Ad("b"));
    ASSERT_EQ(impressions.events.size(), 2u);
    EXPECT_EQ(impressions.events[0].AdUnit, "i");
    EXPECT_EQ(impressions.events[0].Format, EAdFormat::Interstitial);
    EXPECT_EQ(impressions.events[0].Position, "race_end");
    EXPECT_EQ(impressions.events[1].Format, EAdFormat::Banner);

    max->Interstitial.OnAdRevenuePaidEvent.Raise("i", Ad("i", 0.01));
    max->Rewarded.OnAdRevenuePaidEvent.Raise("r", Ad("r", 0.02));
    max->Banner.OnAdRevenuePaidEvent.Raise("b", Ad("b", 0.0001));
    // Bus events arrive in raising order, so index 1 is the rewarded payment. Its revenue passes
    // through unscaled, as 0.02 USD for one advert and not as a price per thousand.
    ASSERT_EQ(paid.events.size(), 3u);
    EXPECT_EQ(paid.events[1].Format, EAdFormat::RewardedVideo);
    EXPECT_EQ(paid.events[1].Revenue, 0.02);
    EXPECT_EQ(paid.events[2].Format, EAdFormat::Banner);

    max->Rewarded.OnAdLoadedEvent.Raise("r", Ad("r"));
    max->Banner.OnAdClickedEvent.Raise("b", Ad("b"));
    ASSERT_EQ(loaded.events.size(), 1u);
    EXPECT_EQ(loaded.events[0].AdUnit, "r");
    EXPECT_EQ(loaded.events[0].Format, EAdFormat::RewardedVideo);
    ASSERT_EQ(clicks.events.size(), 1u);
    EXPECT_EQ(clicks.events[0].Format, EAdFormat::Banner);
}

TEST_F(AdCallbackTest, TheShowingStateFollowsDisplaysAndHides) {
    AdFullscreenShowingState state;
    max->Rewarded.OnAdDisplayedEvent.Raise("r", Ad("r"));
    EXPECT_TRUE(state.IsShowing());
    // The flag in AdStatic moves together with the object's own state, so code without access to
    // the object gets the same answer.
    EXPECT_TRUE(AdStatic::IsFullscreenAdsShowing());
    max->Rewarded.OnAdHiddenEvent.Raise("r", Ad("r"));
    EXPECT_FALSE(state.IsShowing());
    EXPECT_FALSE(AdStatic::IsFullscreenAdsShowing());
    // The state goes by the displayed event and not by the format, so an expanded banner, which
    // arrives as a display, sets it too.
    max->Banner.OnAdExpandedEvent.Raise("b", Ad("b"));
    EXPECT_TRUE(state.IsShowing());
}

}  // namespace
