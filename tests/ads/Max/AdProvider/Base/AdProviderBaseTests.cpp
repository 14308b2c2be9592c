/*
 * Drives a one-unit provider through the interstitial funnel and checks which tracking events
 * reach the sink, in what order and with which fields. A test opens an opportunity, loads and
 * shows the unit against a scripted network, and steps frames so that callbacks can arrive before
 * it reads the sink. Event positions matter, because a finished show opens the next opportunity
 * straight away and later events land behind it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/Core/Ads/AdStatic.h"
#include "ads/Core/Ads/Tracking/AdTrack.h"
#include "ads/Max/AdProvider/Base/AdProviderBase.h"
#include "ads/Max/AdUnit/AdUnitInterstitial.h"
#include "ads/support/AdsFixture.h"

using namespace Morvik::Advertisement;
using namespace Morvik::Advertisement::Max;
using Strings = std::vector<std::string>;

namespace {

// The smallest provider: one interstitial unit wired to the funnel as the providers wire theirs.
class OneUnitProvider : public AdProviderBase {
public:
    OneUnitProvider() {
        unit.SetAdId("inter-1");
        unit.Init();
    }
    EAdFormat Format() const override { return EAdFormat::Interstitial; }
    bool IsOpportunitySuccess() const override { return unit.IsReady(); }
    void Load() {
        // The callback captures this, so the provider has to outlive a pending load. A failed load
        // has no handler here and reports nothing through this path.
        unit.Load([this](const AdInfo* info) { OpportunitySuccess(info); }, nullptr);
    }
    bool Show() {
        // Both handlers are in place before the unit is asked to show, so whichever outcome comes
        // has somewhere to go.
        unit.SetOnShowSuccess([this](const AdInfo* info) { OpportunityShowSuccess(info); });
        unit.SetOnShowFail([this](const ErrorInfo* error) { OpportunityShowFail(error); });
        return unit.Show();
    }
    AdUnitInterstitial unit;
};

class FunnelTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        InitializeNetwork();
    }
    // Returns the id by value, so a test can keep the first one and compare it after the next
    // opportunity has replaced it.
    std::string OpenId() const { return AdTrack::OptMap().at(EAdFormat::Interstitial).ID; }
};

TEST_F(FunnelTest, AnOpportunityIsReportedFromOpeningToClick) {
    OneUnitProvider provider;
    provider.StartOpportunity();
    const std::string first = OpenId();
    provider.Load();
    Frame();
    EXPECT_EQ(sink.Actions(), (Strings{"opportunity", "sdk_success", "load_success"}));
    const auto loaded = sink.Tracks()[2];
    EXPECT_EQ(loaded["opportunity_id"], first);
    EXPECT_EQ(loaded["ad_unit_id"], "inter-1");
    EXPECT_EQ(loaded["ad_network"], "AppLovin");
    EXPECT_FALSE(loaded.Has("ad_platform"));

    AdStatic::SetCurrentAdPosition("race_end", EAdFormat::Interstitial);
    // The close delay holds show_end back beyond the two frames after the show, which lets the
    // click be tracked first.
    max->ScriptShow("inter-1", {.closeDelay = 1});
    provider.Show();
    Frames(2);
    const Strings afterShow{"opportunity", "sdk_success", "load_success", "show_success", "opportunity"};
    EXPECT_EQ(sink.Actions(), afterShow);
    const auto shown = sink.Tracks()[3];
    EXPECT_EQ(shown["opportunity_id"], first);
    EXPECT_EQ(shown["placement"], "race_end");
    EXPECT_NE(OpenId(), first);

    AdInfo clicked;
    clicked.adUnitIdentifier = "inter-1";
    max->Interstitial.OnAdClickedEvent.Raise("inter-1", clicked);
    Frame(1);
    const auto tracks = sink.Tracks();
    ASSERT_EQ(tracks.size(), 7u);
    EXPECT_EQ(tracks[5]["action_name"], "click");
    EXPECT_EQ(tracks[6]["action_name"], "show_end");
    // The next opportunity is already open by now, yet click and show_end carry no opportunity id
    // at all. The placement still comes with show_end.
    EXPECT_FALSE(tracks[5].Has("opportunity_id"));
    EXPECT_FALSE(tracks[6].Has("opportunity_id"));
    EXPECT_EQ(tracks[6]["placement"], "race_end");
}

TEST_F(FunnelTest, AReadyUnitAnswersANewOpportunityAtOnceAndOnlyOnce) {
    OneUnitProvider provider;
    provider.Load();
    Frame();
    EXPECT_TRUE(sink.Tracks().empty());  // load_success needs an open opportunity
    provider.StartOpportunity();
    // Starting the opportunity has already answered with sdk_success because the unit was ready;
    // this extra check must not add a second one.
    provider.CheckOpportunitySuccess();
    EXPECT_EQ(sink.Actions(), (Strings{"opportunity", "sdk_success"}));
}

TEST_F(FunnelTest, AFailedDisplayReportsTheErrorsWithoutPlacementAndOpensTheNext) {
    OneUnitProvider provider;
    provider.StartOpportunity();
    provider.Load();
    Frame();
    AdStatic::SetCurrentAdPosition("race_end", EAdFormat::Interstitial);
    max->ScriptShow("inter-1", {.display = false, .error = {-5, "Timeout", "adapter timeout"}});
    provider.Show();
    Frames(2);
    const auto tracks = sink.Tracks();
    ASSERT_EQ(tracks.size(), 5u);
    EXPECT_EQ(tracks[3]["action_name"], "show_fail");
    EXPECT_EQ(tracks[3]["network_error_info"], "Timeout");
    EXPECT_EQ(tracks[3]["mediation_error_info"], "adapter timeout");
    // The placement was set just before the show, but a failed display leaves it out.
    EXPECT_FALSE(tracks[3].Has("placement"));
    EXPECT_FALSE(tracks[3].Has("ad_unit_id"));
    EXPECT_EQ(tracks[4]["action_name"], "opportunity");

    // A null error adds no event, so the count stays at 5.
    provider.OpportunityShowFail(nullptr);
    EXPECT_EQ(sink.Tracks().size(), 5u);
}

}  // namespace
