/*
 * Drives the network A fake frame by frame and checks which callbacks arrive, in what order and
 * after how much time. The fixture subscribes a note to a range of events and gathers them in one
 * list, so a test scripts a load or show, makes the call, advances frames and compares the list.
 * Loads fill only after initialisation, which Initialize() completes before emptying the list.
 * Ready flags and the record of calls are checked beside the callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/adnetwork_a/FakeMaxClient.h"
#include "platform/adnetwork_a/MaxClient.h"
#include "support/EngineFixture.h"

using platform::FakeCall;
using platform::MaxAdInfo;
using platform::MaxErrorInfo;

namespace {

// The network A fake, initialised, with every callback written down as "<event> <id>".
class FakeMaxClientTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        max = &platform::MaxClient::InstallFake();
        // The generic tail accepts whatever an event passes after the id, so one lambda fits
        // adverts, errors and rewards alike. The event name is captured by value because the
        // callback outlives this call.
        auto note = [this](std::string event) {
            return [this, event](const std::string& id, const auto&...) { seen.push_back(event + " " + id); };
        };
        max->Interstitial.OnAdLoadedEvent.Add(note("loaded"));
        max->Interstitial.OnAdLoadFailedEvent.Add(note("load_failed"));
        max->Interstitial.OnAdDisplayedEvent.Add(note("displayed"));
        max->Interstitial.OnAdDisplayFailedEvent.Add(note("display_failed"));
        max->Interstitial.OnAdHiddenEvent.Add(note("hidden"));
        max->Interstitial.OnAdRevenuePaidEvent.Add(note("paid"));
        max->Rewarded.OnAdLoadedEvent.Add(note("r_loaded"));
        max->Rewarded.OnAdDisplayedEvent.Add(note("r_displayed"));
        max->Rewarded.OnAdReceivedRewardEvent.Add(note("r_reward"));
        max->Rewarded.OnAdHiddenEvent.Add(note("r_hidden"));
        max->Banner.OnAdLoadedEvent.Add(note("b_loaded"));
        max->Banner.OnAdLoadFailedEvent.Add(note("b_load_failed"));
    }
    // One frame is enough for initialisation to finish. Tests that script loads call this first,
    // or their loads would be refused.
    void Initialize() {
        max->InitializeSdk();
        Frame();
        seen.clear();
    }

    platform::FakeMaxClient* max = nullptr;
    std::vector<std::string> seen;  // callbacks in arrival order
};

TEST_F(FakeMaxClientTest, InitialisesOnceInALaterFrameAndRefusesLoadsBefore) {
    int initialised = 0;
    max->OnSdkInitializedEvent.Add([&] { ++initialised; });
    // This load is refused, not held back until initialisation: its failure is the only entry
    // after the next frame.
    max->LoadInterstitial("early");
    max->InitializeSdk();
    max->InitializeSdk();
    EXPECT_EQ(initialised, 0);
    Frame();
    EXPECT_EQ(initialised, 1);
    EXPECT_TRUE(max->IsInitialized());
    EXPECT_EQ(seen, (std::vector<std::string>{"load_failed early"}));
    Frames(3);
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(max->CallCount("InitializeSdk"), 2u);
}

TEST_F(FakeMaxClientTest, LoadsFollowTheirScriptsPerIdThenTheDefault) {
    Initialize();
    // Scripts queue up per id and each load takes one: the first load gets the no-fill, the second
    // the 1 s delay and the price.
    max->ScriptLoad("inter", {.fill = false});
    max->ScriptLoad("inter", {.fill = true, .delay = 1.0, .revenue = 0.0025});
    max->LoadInterstitial("inter");
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"load_failed inter"}));
    EXPECT_FALSE(max->IsInterstitialReady("inter"));

    MaxAdInfo loaded;
    max->Interstitial.OnAdLoadedEvent.Add([&](const std::string&, const MaxAdInfo& ad) { loaded = ad; });
    max->LoadInterstitial("inter");
    Frame(0.5);
    EXPECT_FALSE(max->IsInterstitialReady("inter"));
    // 0.5 s and 0.5 s add up to the scripted delay of 1.0 s.
    Frame(0.5);
    EXPECT_TRUE(max->IsInterstitialReady("inter"));
    EXPECT_EQ(loaded.adUnitIdentifier, "inter");
    EXPECT_EQ(loaded.revenue, 0.0025);
    EXPECT_EQ(loaded.networkName, "AppLovin");

    // No script exists for this id, so the default fills it within a frame. Readiness is kept per
    // format, so the interstitial of the same id stays unready.
    max->LoadRewardedAd("other");
    Frame();
    EXPECT_TRUE(max->IsRewardedAdReady("other"));
    EXPECT_FALSE(max->IsInterstitialReady("other"));
}

TEST_F(FakeMaxClientTest, AShowDisplaysPaysRewardsAndClosesAfterItsDelay) {
    Initialize();
    max->LoadRewardedAd("rw");
    Frame();
    max->ScriptShow("rw", {.closeDelay = 2.0});
    seen.clear();
    max->ShowRewardedAd("rw");
    // The show uses up the loaded advert at once, before any callback.
    EXPECT_FALSE(max->IsRewardedAdReady("rw"));
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"r_displayed rw"}));
    // The reward waits for the close delay and comes just before the hide. Rewarded payments are
    // not noted by the fixture, so the list has no entry for one.
    Frame(2.0);
    EXPECT_EQ(seen, (std::vector<std::string>{"r_displayed rw", "r_reward rw", "r_hidden rw"}));
}

TEST_F(FakeMaxClientTest, ShowOutcomes) {
    Initialize();
    max->LoadInterstitial("in");
    Frame();
    max->ScriptShow("in", {.display = false});
    seen.clear();
    max->ShowInterstitial("in");
    Frame();
    // A failed display raises no displayed, paid or hidden event, and the advert is spent all the
    // same.
    EXPECT_EQ(seen, (std::vector<std::string>{"display_failed in"}));

    seen.clear();
    max->ShowInterstitial("in");  // nothing loaded any more
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"display_failed in"}));

    max->LoadInterstitial("in");
    Frame();
    seen.clear();
    max->ShowInterstitial("in");
    Frame();
    // With no show script left, display and payment share one frame and the hide follows in the
    // next.
    EXPECT_EQ(seen, (std::vector<std::string>{"displayed in", "paid in"}));
    Frame();
    EXPECT_EQ(seen.back(), "hidden in");
}

TEST_F(FakeMaxClientTest, BannersLoadWhenCreatedAndEveryCallIsRecorded) {
    Initialize();
    max->ClearCalls();
    max->CreateBanner("ban", platform::MaxBannerPosition::BottomCenter);
    max->SetBannerExtraParameter("ban", "adaptive_banner", "true");
    max->ShowBanner("ban");
    max->SetExtraParameter("disable_b2b_ad_unit_ids", "a,b");
    max->SetTestDeviceAdvertisingIdentifiers({"d1", "d2"});
    // This sets the answer for the query below and leaves no entry in the record; the query itself
    // does.
    max->SetAdaptiveBannerHeight(60);
    EXPECT_EQ(max->GetAdaptiveBannerHeight(411.5f), 60.0f);
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"b_loaded ban"}));
    EXPECT_TRUE(max->IsBannerShowing("ban"));
    EXPECT_EQ(max->Calls(), (std::vector<FakeCall>{
                                {"CreateBanner", {"ban", "BottomCenter"}},
                                {"SetBannerExtraParameter", {"ban", "adaptive_banner", "true"}},
                                {"ShowBanner", {"ban"}},
                                {"SetExtraParameter", {"disable_b2b_ad_unit_ids", "a,b"}},
                                {"SetTestDeviceAdvertisingIdentifiers", {"d1,d2"}},
                                {"GetAdaptiveBannerHeight", {"411.5"}},
                            }));

    max->CreateBanner("gone", platform::MaxBannerPosition::BottomCenter);
    // Destroyed before the frame that would deliver its load, so no callback for this banner
    // arrives.
    max->DestroyBanner("gone");
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"b_loaded ban"}));
}

TEST_F(FakeMaxClientTest, AnEngineResetDropsCallbacksOnTheirWay) {
    Initialize();
    max->ScriptLoad("slow", {.delay = 5});
    max->LoadInterstitial("slow");
    EXPECT_EQ(max->PendingCallbacks(), 1u);
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    EXPECT_EQ(max->PendingCallbacks(), 0u);
    // 10 s is twice the scripted delay, so a callback that had survived the reset would show up
    // here.
    Frame(10);
    EXPECT_TRUE(seen.empty());
}

}  // namespace
