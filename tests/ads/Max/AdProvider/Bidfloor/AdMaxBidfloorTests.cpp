/*
 * Runs the bidfloor provider from start-up to shows against a scripted network and a simulated
 * clock. Init loads the settings through the registered loader and applies remote overrides, and
 * the frame after it lets the network report ready. From then on the backup, bidfloor and main
 * tiers load in turn, each with its own retry exponent, until the cache is full. Settings and
 * remote values have to be in place before Start(), while load scripts only need to be set before
 * the load they affect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/Core/Ads/AdStatic.h"
#include "ads/Core/Ads/IRemoveAdsStatus.h"
#include "ads/Max/AdProvider/Bidfloor/AdMaxBidfloor.h"
#include "ads/Max/AdProvider/Bidfloor/InterstitialBidfloor.h"
#include "ads/Max/AdProvider/Bidfloor/RewardedBidfloor.h"
#include "ads/support/AdsFixture.h"
#include "ads/support/LoadRecorder.h"
#include "services/support/RemoteConfigStub.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"

using namespace Morvik::Advertisement;
using namespace Morvik::Advertisement::Max;
using namespace Morvik::Advertisement::Max::Bidfloor;
using engine::LogType;
using platform::FakeCall;

namespace {

// Reports that ads have been removed; registered by the one test that needs interstitials to be
// refused.
class RemovedAds : public IRemoveAdsStatus {
public:
    bool IsRemoveAds() const override { return true; }
};

class AdMaxBidfloorTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        Morvik::IRemoteConfig::Register(&remote);
        inter.MainId = "im";
        inter.BfIds = {"ib0", "ib1", "ib2"};
        inter.BackUpId = "id";
        rewarded.MainId = "rm";
        rewarded.BfIds = {"rb0", "rb1"};
        rewarded.BackUpId = "rd";
        // The loader reads the fixture's fields when the asset is requested, not here, so a test
        // can still change inter, rewarded or showBannerOnInit before Start().
        engine::Resources::RegisterLoader("AdConfig_MaxBidfloor", [this] {
            auto asset = std::make_unique<AdConfig_MaxBidfloor>();
            asset->interAndroid = inter;
            asset->rewardedAndroid = rewarded;
            asset->bannerAndroid = "banner";
            asset->showBannerOnInitAndroid = showBannerOnInit;
            return asset;
        });
    }
    // Initialises the provider and runs the frame in which the network reports ready.
    void Start() {
        provider.Init();
        Frame();
    }
    // Looks for a recorded call with exactly this operation and these arguments in this order; how
    // often it happened is not checked.
    bool Called(const std::string& operation, std::vector<std::string> args) const {
        for (const FakeCall& call : max->Calls())
            if (call == FakeCall{operation, args}) return true;
        return false;
    }

    RemoteConfigStub remote;
    AdUnitConfig_MaxBidfloor inter;
    AdUnitConfig_MaxBidfloor rewarded;
    bool showBannerOnInit = true;
    AdMaxBidfloor provider;
};

TEST_F(AdMaxBidfloorTest, StartUpConfiguresTheNetworkAndBuildsNamedTiersFromTheRemoteOverriddenCopy) {
    remote.values["bidfloor_rewarded_backup_id"] = "rd-remote";
    engine::ScopedLogCapture log;
    Start();

    // The list runs main, floors, backup for interstitials and then the same for rewarded. It ends
    // in rd-remote and not rd, which shows that the overrides are applied before the network is
    // configured.
    EXPECT_TRUE(Called("SetExtraParameter", {"disable_b2b_ad_unit_ids", "im,ib0,ib1,ib2,id,rm,rb0,rb1,rd-remote"}));
    for (const char* id : {"im", "ib0", "ib1", "ib2", "id"})
        EXPECT_TRUE(Called("SetInterstitialExtraParameter", {id, "disable_auto_retries", "true"})) << id;
    EXPECT_TRUE(Called("SetRewardedAdExtraParameter", {"rd-remote", "disable_auto_retries", "true"}));
    EXPECT_EQ(AdStatic::CurrentAdProvider(), EAdProvider::MaxBidfloor);
    EXPECT_EQ(IDebuggerInterstitialProvider::Global(), &provider);

    std::vector<std::string> names;
    for (const auto& units : {provider.InterstitialIds(), provider.RewardIds()})
        for (const AdUnit* unit : units) names.push_back(unit->Identifier());
    // The two formats number their floors differently: interstitial floors count up from 0,
    // rewarded floors count down to 1, so two rewarded floors are called 2 and 1.
    EXPECT_EQ(names, (std::vector<std::string>{"interstitial_main", "interstitial_bf_0", "interstitial_bf_1",
                                               "interstitial_bf_2", "interstitial_default", "rewarded_main",
                                               "rewarded_bf_2", "rewarded_bf_1", "rewarded_default"}));
    for (const char* line : {"[Ads] Initializing MAX SDK", "[Ads] MAX SDK Initialized",
                             "[Ads] Initializing Interstitial", "[Ads] Initializing Rewarded Video",
                             "[Ads] CheckLoadInterstitial All", "[Ads] CheckLoadReward All"})
        EXPECT_TRUE(log->Contains(LogType::Log, line)) << line;
    EXPECT_EQ(max->CallCount("CreateBanner"), 1u);
    EXPECT_TRUE(provider.IsBannerShowing());  // shown on init by the settings
}

TEST_F(AdMaxBidfloorTest, TiersLoadInTurnAndStopAtTheCacheSize) {
    // The first floor finds no ad, so the pass moves on to ib1, which fills the single cache
    // place.
    max->ScriptLoad("ib0", {.fill = false});
    Start();
    LoadRecorder loads(*max);
    engine::ScopedLogCapture log;
    loads.Run(6);

    // The backup fills first but does not count towards the cache: the floors are still requested
    // two seconds later, and AdsCache() ends at 1 with both id and ib1 loaded.
    ExpectTimesNear(loads.Of("id"), {1.1});
    ExpectTimesNear(loads.Of("ib0"), {3.1});
    ExpectTimesNear(loads.Of("ib1"), {3.1});
    EXPECT_EQ(loads.Count("ib2"), 0u);  // b1 filled the cache
    EXPECT_EQ(loads.Count("im"), 0u);   // the cache blocks the main tier too
    EXPECT_EQ(provider.Interstitial()->AdsCache(), 1);
    // The main tier is blocked by the full cache without asking the network, but that still counts
    // as a failure: its exponent goes from 6 to 7, and 2^7 gives the delay of 128 seconds.
    EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] LoadMainFail: 7 Delay: 128"));
    EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] LoadBfSuccess: 6"));
    EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] LoadDefaultSuccess: 0"));
    EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] Load Inter Default"));
}

TEST_F(AdMaxBidfloorTest, EachTierRetriesOnItsOwnExponentWithOneRetryPending) {
    // A failure raises the exponent first, up to the maximum, and then waits 2^exponent seconds.
    // Main goes from 1 to 2 and then stays at 3, so its gaps are 4, 8, 8 (5, 9, 17, 25). The
    // floors go to 1 and then stay at 2, so theirs are 2, 4, 4, 4 (3, 5, 9, 13, 17).
    inter.MainIdLoadInterval = {1, 3};
    inter.BfIdsLoadInterval = {0, 2};
    max->SetDefaultLoad({.fill = false});
    Start();
    LoadRecorder loads(*max);
    loads.Run(130, 0.02);

    // 2, 4, 8, 16, 32 s, then 64 s; the 60 s check loads beside the pending retry without a second chain.
    ExpectTimesNear(loads.Of("id"), {1, 3, 7, 15, 31, 60, 63, 120, 127});
    ExpectTimesNear(std::vector<double>(loads.Of("ib0").begin(), loads.Of("ib0").begin() + 5), {3, 5, 9, 13, 17});
    ExpectTimesNear(std::vector<double>(loads.Of("im").begin(), loads.Of("im").begin() + 4), {5, 9, 17, 25});
    EXPECT_EQ(loads.Count("ib2"), loads.Count("ib0"));  // every pass walks the whole tier
}

TEST_F(AdMaxBidfloorTest, AShowTakesTheBestPayingReadyUnitAndACloseResetsTheExponents) {
    // Two cache places leave room for the main unit after a floor has filled, so all three tiers
    // compete on price: 0.002, 0.003 and 0.001.
    inter.AdsCacheSize = 2;
    inter.MainIdLoadInterval = {1, 3};
    max->ScriptLoad("id", {.revenue = 0.002});
    max->ScriptLoad("ib0", {.revenue = 0.003});
    max->ScriptLoad("im", {.revenue = 0.001});
    Start();
    LoadRecorder loads(*max);
    loads.Run(6);
    InterstitialBidfloor& tiers = *provider.Interstitial();
    ASSERT_TRUE(tiers.IsReady());
    EXPECT_EQ(tiers.BfRetryAttempt(), 7);  // b0 ready: the check after its success counted a failure

    int closes = 0;
    EXPECT_TRUE(provider.ShowInterstitial([&] { ++closes; }));
    Frames(3);
    EXPECT_EQ(max->CallCount("ShowInterstitial"), 1u);
    EXPECT_TRUE(Called("ShowInterstitial", {"ib0"}));
    EXPECT_EQ(closes, 1);
    // Each exponent is back at its own minimum after the close: the floors fall from 7 to 6, main
    // is at 1 and the backup at 0.
    EXPECT_EQ(tiers.BfRetryAttempt(), 6);
    EXPECT_EQ(tiers.MainRetryAttempt(), 1);
    EXPECT_EQ(tiers.DefaultRetryAttempt(), 0);
}

TEST_F(AdMaxBidfloorTest, EqualPricesShowTheMainUnitAndARewardedShowRewardsOnGrant) {
    inter.AdsCacheSize = 2;
    // With the same revenue everywhere, price cannot decide and the main unit wins the tie.
    max->SetDefaultLoad({.revenue = 0.002});
    Start();
    LoadRecorder loads(*max);
    loads.Run(6);
    provider.ShowInterstitial(nullptr);
    Frames(3);
    EXPECT_TRUE(Called("ShowInterstitial", {"im"}));

    int rewards = 0;
    provider.ShowRewardedVideo([&] { ++rewards; });
    Frames(3);
    EXPECT_EQ(max->CallCount("ShowRewardedAd"), 1u);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdMaxBidfloorTest, RequestsWithNothingToShowAnswerAtOnce) {
    engine::ScopedLogCapture log;
    int closes = 0;
    // Every refused interstitial still runs the close callback, so a caller waiting for it can go
    // on. The counter goes up by one for each of the three reasons: not initialised, nothing
    // ready, ads removed.
    EXPECT_FALSE(provider.ShowInterstitial([&] { ++closes; }));
    EXPECT_TRUE(log->Contains(LogType::Error, "[Ads] MAX SDK is not initialized"));
    provider.ShowBanner();
    EXPECT_EQ(max->CallCount("ShowBanner"), 0u);

    Start();
    max->SetDefaultLoad({.fill = false});
    // The first load comes about a second after start-up and no further frame has run, so no unit
    // can be ready.
    EXPECT_FALSE(provider.ShowInterstitial([&] { ++closes; }));
    EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] No ad unit is ready"));
    int rewards = 0;
    // A rewarded request that cannot be served grants nothing: its callback stands for the reward,
    // not for the end of the request.
    provider.ShowRewardedVideo([&] { ++rewards; });
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(rewards, 0);

    RemovedAds removed;
    IRemoveAdsStatus::Register(&removed);
    EXPECT_FALSE(provider.ShowInterstitial([&] { ++closes; }));
    EXPECT_EQ(closes, 3);
    EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] Dont show interstitial: Remove ads"));
}

TEST_F(AdMaxBidfloorTest, TheBannerIsHiddenOnInitWhenTheSettingsSaySoAndShownOnce) {
    // Has to change before Start(), which is when the loader copies it into the settings.
    showBannerOnInit = false;
    Start();
    EXPECT_EQ(max->CallCount("HideBanner"), 1u);
    EXPECT_FALSE(provider.IsBannerShowing());
    // Repeated requests are absorbed: two shows make one network call, and two hides add one to
    // the hide made during start-up, giving 2.
    provider.ShowBanner();
    provider.ShowBanner();
    EXPECT_EQ(max->CallCount("ShowBanner"), 1u);
    provider.HideBanner();
    provider.HideBanner();
    EXPECT_EQ(max->CallCount("HideBanner"), 2u);
}

}  // namespace
