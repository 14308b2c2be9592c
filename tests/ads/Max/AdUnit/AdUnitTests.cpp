/*
 * Follows single interstitial and rewarded units through loading and showing on a fake network.
 * Load moves a unit to Loading, and the answer on a later frame moves it to Loaded or LoadFailed;
 * Show moves it to Showing, and the network's answer to Displayed or DisplayFailed. The load,
 * close and reward callbacks are used up by the event they wait for, so repeated events that a
 * test raises by hand find nothing to run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/Max/AdUnit/AdUnitInterstitial.h"
#include "ads/Max/AdUnit/AdUnitRewarded.h"
#include "ads/support/AdsFixture.h"

using namespace Morvik::Advertisement;
using namespace Morvik::Advertisement::Max;

namespace {

class AdUnitTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        InitializeNetwork();
        // The id is set before Init and the network is already started, so a test can call Load
        // straight away.
        inter.SetAdId("inter-1");
        inter.SetIdentifier("interstitial_main");
        inter.Init();
        rewarded.SetAdId("reward-1");
        rewarded.Init();
    }
    AdUnitInterstitial inter;
    AdUnitRewarded rewarded;
};

TEST_F(AdUnitTest, ALoadRunsItsOneShotCallbackAndPricesTheAdvert) {
    max->ScriptLoad("inter-1", {.revenue = 0.0025});
    std::vector<std::string> seen;
    inter.Load(
        [&](const AdInfo* info) {
            seen.push_back("success " + info->adUnitIdentifier);
            EXPECT_EQ(inter.State(), EAdUnitState::Loading);  // Loaded only after the callback
        },
        [&](const ErrorInfo*) { seen.push_back("fail"); });
    EXPECT_TRUE(inter.IsLoading());
    EXPECT_EQ(inter.State(), EAdUnitState::Loading);
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"success inter-1"}));
    EXPECT_EQ(inter.State(), EAdUnitState::Loaded);
    EXPECT_FALSE(inter.IsLoading());
    // 0.0025 USD for one advert times 1000.
    EXPECT_DOUBLE_EQ(inter.Ecpm(), 2.5);
    EXPECT_TRUE(inter.IsReady());

    max->Interstitial.OnAdLoadedEvent.Raise("inter-1", *inter.AdInfo());  // a second load callback finds none
    EXPECT_EQ(seen.size(), 1u);

    // A unit that holds an advert refuses a new load: the fail callback runs inside Load with a
    // null error, so handlers must check the pointer.
    inter.Load(nullptr, [&](const ErrorInfo* error) { seen.push_back(error ? "fail error" : "fail none"); });
    EXPECT_EQ(seen.back(), "fail none");  // already holds an advert
    EXPECT_EQ(inter.State(), EAdUnitState::Loaded);
}

TEST_F(AdUnitTest, AFailedLoadRunsTheFailCallbackWithTheNetworksError) {
    max->ScriptLoad("inter-1", {.fill = false, .error = {204, "No Fill", "nothing"}});
    std::string message;
    inter.Load(nullptr, [&](const ErrorInfo* error) { message = error ? error->message : "none"; });
    Frame();
    EXPECT_EQ(message, "No Fill");
    EXPECT_EQ(inter.State(), EAdUnitState::LoadFailed);
    EXPECT_FALSE(inter.IsReady());
}

TEST_F(AdUnitTest, AUnitNeverAskedToLoadIsNotReadyEvenWhenTheNetworkHoldsAnAdvert) {
    // Goes straight to the network and past the unit. The advert is there under the same id, but
    // the unit counts only a load it asked for itself.
    max->LoadInterstitial("inter-1");
    Frame();
    ASSERT_TRUE(max->IsInterstitialReady("inter-1"));
    EXPECT_FALSE(inter.IsReady());
    EXPECT_FALSE(inter.Show());
}

TEST_F(AdUnitTest, AShowReachesTheNetworkOnALaterFrameAndClosesOnce) {
    inter.Load(nullptr, nullptr);
    Frame();
    std::vector<std::string> seen;
    inter.SetOnShowSuccess(
        [&](const AdInfo* info) { seen.push_back(info ? "shown " + info->adUnitIdentifier : "shown"); });
    inter.SetOnClose([&] { seen.push_back("closed"); });
    // The delay of one second keeps closing apart from displaying, so that the Displayed state can
    // be checked in between.
    max->ScriptShow("inter-1", {.closeDelay = 1});
    max->ClearCalls();
    ASSERT_TRUE(inter.Show());
    EXPECT_EQ(inter.State(), EAdUnitState::Showing);
    EXPECT_EQ(max->CallCount("ShowInterstitial"), 0u);
    Frame();  // the runner shows it
    EXPECT_EQ(max->CallCount("ShowInterstitial"), 1u);
    Frame();  // the network displays it
    EXPECT_EQ(seen, (std::vector<std::string>{"shown inter-1"}));
    EXPECT_EQ(inter.State(), EAdUnitState::Displayed);
    // Price and advert data are dropped once the advert is displayed, so a used advert no longer
    // carries a price.
    EXPECT_EQ(inter.Ecpm(), 0);
    EXPECT_FALSE(inter.AdInfo().has_value());
    Frame(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"shown inter-1", "closed"}));
    EXPECT_EQ(inter.State(), EAdUnitState::Displayed);  // closing keeps the state
}

TEST_F(AdUnitTest, AFailedDisplayClosesBeforeItReportsAndOnlyOnce) {
    inter.Load(nullptr, nullptr);
    Frame();
    std::vector<std::string> seen;
    // A failed display counts as a close too, and the close callback runs first, so the failure
    // handler can rely on the close being done.
    inter.SetOnClose([&] { seen.push_back("closed"); });
    inter.SetOnShowFail([&](const ErrorInfo* error) { seen.push_back("failed " + error->message); });
    max->ScriptShow("inter-1", {.display = false, .error = {-23, "Display error", "m"}});
    inter.Show();
    Frames(2);
    max->Interstitial.OnAdHiddenEvent.Raise("inter-1", AdInfo{});  // a late hide finds no callback
    EXPECT_EQ(seen, (std::vector<std::string>{"closed", "failed Display error"}));
    EXPECT_EQ(inter.State(), EAdUnitState::DisplayFailed);
}

TEST_F(AdUnitTest, ARewardedUnitRewardsOnceWhenTheNetworkGrantsIt) {
    rewarded.Load(nullptr, nullptr);
    Frame();
    int rewards = 0;
    rewarded.SetOnReceived([&] { ++rewards; });
    rewarded.Show();
    Frames(3);
    EXPECT_EQ(rewards, 1);
    max->Rewarded.OnAdReceivedRewardEvent.Raise("reward-1", platform::MaxReward{}, AdInfo{});
    EXPECT_EQ(rewards, 1);

    // The second round sets a fresh callback, because the first is gone; a close without a grant
    // must leave the count alone.
    rewarded.Load(nullptr, nullptr);
    Frame();
    rewarded.SetOnReceived([&] { ++rewards; });
    max->ScriptShow("reward-1", {.reward = false});
    rewarded.Show();
    Frames(3);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdUnitTest, AGoneUnitIgnoresItsCallbacks) {
    // The fixture's units live until the test ends, while this one has to go with its load still
    // under way.
    auto unit = std::make_unique<AdUnitInterstitial>();
    unit->SetAdId("short-lived");
    unit->Init();
    unit->Load(nullptr, nullptr);
    unit.reset();
    Frame();  // the load answer finds no unit
    // Nothing is left to compare; the test passes if the answer is handled without touching the
    // destroyed unit.
    SUCCEED();
}

}  // namespace
