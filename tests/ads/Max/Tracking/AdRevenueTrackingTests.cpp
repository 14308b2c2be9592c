/*
 * Checks what a paid impression on the network fake sends to the backend and attribution fakes,
 * and how the remotely configured bidding list decides whether it also counts as an ordinary
 * impression. Each test creates the tracker first and then raises the revenue callback, which is
 * the tracker's only input. The advert position kept in AdStatic supplies the placement, and the
 * bidding provider reads its ids from the remote configuration stub.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ads/Core/Ads/AdStatic.h"
#include "ads/Max/Tracking/AdRevenueTracking.h"
#include "ads/Max/Tracking/AdmobBiddingIdsProvider.h"
#include "ads/support/AdsFixture.h"
#include "engine/log/Debug.h"
#include "platform/attribution/FakeAttributionClient.h"
#include "platform/backend/FakeBackendClient.h"
#include "services/support/RemoteConfigStub.h"

using namespace Morvik::Advertisement;
using namespace Morvik::Advertisement::Max;

namespace {

class AdRevenueTrackingTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // Both objects are fixture members registered by address, so they outlive every tracker a
        // test creates.
        Morvik::IRemoteConfig::Register(&remote);
        AdmobBiddingIdsProvider::Register(&bidding);
    }
    // The backend events sent, by name, each as its "name=value" arguments.
    std::vector<std::string> EventNames() const {
        // Keeps only the first argument, the event's name, and drops the parameters and all other
        // backend operations.
        std::vector<std::string> names;
        for (const auto& call : fakes.backend->Calls())
            if (call.operation == "LogEvent") names.push_back(call.args[0]);
        return names;
    }
    static AdInfo Ad(const std::string& network, const std::string& networkPlacement) {
        AdInfo ad;
        ad.adUnitIdentifier = "unit-1";
        ad.networkName = network;
        ad.networkPlacement = networkPlacement;
        // Differs from the positions the tests set through AdStatic, so an expectation shows which
        // of the two placements was sent.
        ad.placement = "network_placement";
        ad.revenue = 0.0125;
        return ad;
    }
    RemoteConfigStub remote;
    AdmobBiddingIdsProvider bidding;
};

TEST_F(AdRevenueTrackingTest, APaidImpressionSendsItsEventsAndTheRevenue) {
    AdRevenueTracking tracking;
    // The backend events must carry this position, while the attribution call carries the
    // network's own placement.
    AdStatic::SetCurrentAdPosition("race_end", EAdFormat::RewardedVideo);
    engine::ScopedLogCapture log;
    max->Rewarded.OnAdRevenuePaidEvent.Raise("unit-1", Ad("AppLovin", "p-1"));

    const std::vector<std::string> parameters{"ad_platform=APPLOVIN", "currency=usd",
                                              "value=0.0125",         "ad_unit_name=unit-1",
                                              "ad_network=AppLovin",  "ad_format=Rewarded_Video",
                                              "placement=race_end",   "ad_unit_network_id=p-1"};
    auto expected = [&](const std::string& name) {
        std::vector<std::string> args{name};
        args.insert(args.end(), parameters.begin(), parameters.end());
        return platform::FakeCall{"LogEvent", args};
    };
    // Both events have the same parameters in the same order, with the paid one first. The whole
    // call list is compared, so an extra backend call fails too.
    EXPECT_EQ(fakes.backend->Calls(),
              (std::vector<platform::FakeCall>{expected("paid_ad_impression"), expected("ad_impression")}));
    EXPECT_EQ(fakes.attribution->Calls(),
              (std::vector<platform::FakeCall>{
                  {"TrackAdRevenue",
                   {"applovin_max_sdk", "0.0125", "USD", "AppLovin", "unit-1", "network_placement"}}}));
    EXPECT_TRUE(log->Contains(engine::LogType::Log, "[Ads] Track Event Revenue Paid: 0.0125 USD"));
}

TEST_F(AdRevenueTrackingTest, NetworkBImpressionsCountAsImpressionsOnlyWhenTheyBid) {
    struct Case {
        const char* network;
        const char* placement;
        const char* remoteIds;
        bool adImpression;
    };
    // For "ca-1" against "ca-0 | CA-1", the list splits at the bar, the spaces are trimmed and
    // case is ignored, so the id matches and both events go out. "ca-3" is not in "ca-1|ca-2", so
    // only the paid event does. For a network outside this group the list doesn't matter.
    const Case cases[] = {
        {"AppLovin", "x", "", true},
        {"admob", "x", "", true},  // the names match exactly
        {"AdMob", "ca-1", "", false},
        {"AdMob", "ca-1", "ca-0 | CA-1", true},
        {"Google AdMob", "ca-2", "ca-1|ca-2|", true},
        {"Google Ad Manager", "ca-3", "ca-1|ca-2", false},
        {"AdMob Native", "ca-1", "|ca-1", true},
    };
    AdRevenueTracking tracking;
    for (const Case& c : cases) {
        fakes.backend->ClearCalls();
        // One tracker serves every case, so the list must be read again for each impression.
        remote.values["id_Admob_Bidding"] = c.remoteIds;
        max->Interstitial.OnAdRevenuePaidEvent.Raise("unit-1", Ad(c.network, c.placement));
        const std::vector<std::string> expected =
            c.adImpression ? std::vector<std::string>{"paid_ad_impression", "ad_impression"}
                           : std::vector<std::string>{"paid_ad_impression"};
        EXPECT_EQ(EventNames(), expected) << c.network << " " << c.placement << " [" << c.remoteIds << "]";
    }
}

TEST_F(AdRevenueTrackingTest, TheBiddingListIsReadAfreshAndKeptWithoutRemoteConfiguration) {
    remote.values["id_Admob_Bidding"] = " a | b ||c ";
    // The value splits into " a ", " b ", an empty piece and "c "; trimming gives a, b and c, and
    // the empty piece is dropped.
    EXPECT_EQ(bidding.Ids(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(bidding.ContainsId("B"));
    remote.values["id_Admob_Bidding"] = "";
    EXPECT_TRUE(bidding.Ids().empty());
    EXPECT_FALSE(bidding.ContainsId("a"));

    remote.values["id_Admob_Bidding"] = "z";
    EXPECT_TRUE(bidding.ContainsId("z"));
    // The provider is called directly, so it still works after the reset and must answer from the
    // last list it read, "z".
    Morvik::ServiceLocator::ResetStatics();  // no remote-configuration source any more
    EXPECT_TRUE(bidding.ContainsId("z"));
}

TEST_F(AdRevenueTrackingTest, BannerRevenueCarriesTheLastFullScreenPlacement) {
    AdRevenueTracking tracking;
    // No position has been set yet, so the placement is sent blank. This holds only if no position
    // is left over from an earlier test.
    max->Banner.OnAdRevenuePaidEvent.Raise("unit-1", Ad("AppLovin", "p"));
    AdStatic::SetCurrentAdPosition("garage", EAdFormat::Interstitial);
    max->Banner.OnAdRevenuePaidEvent.Raise("unit-1", Ad("AppLovin", "p"));
    const auto& calls = fakes.backend->Calls();
    ASSERT_EQ(calls.size(), 4u);
    // Each impression makes two calls, so 0 and 2 are the paid events. Argument 0 is the name,
    // which puts the format at 6 and the placement at 7.
    EXPECT_EQ(calls[0].args[6], "ad_format=Banner");
    EXPECT_EQ(calls[0].args[7], "placement=");
    EXPECT_EQ(calls[2].args[7], "placement=garage");
}

}  // namespace
