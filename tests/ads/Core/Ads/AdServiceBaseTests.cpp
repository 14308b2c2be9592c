/*
 * Checks how an ad service component passes requests to its provider and records their placement
 * in AdStatic on the way. ScriptedProvider stands at the far end: it logs commands in order and
 * keeps the callbacks unrun, so a test decides when an advert closes. TestAdService owns that
 * provider and creates it in Init, which lets the same component cover the states before and after
 * initialisation. The registered service, the remove-ads status and AdStatic are global state, and
 * the tests expect to find them empty at the start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/Core/Ads/AdServiceBase.h"
#include "ads/Core/Ads/AdStatic.h"
#include "ads/Core/Ads/AdValidators.h"
#include "ads/Core/Ads/IRemoveAdsStatus.h"
#include "ads/support/AdsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

using engine::LogType;
using namespace Morvik::Advertisement;

namespace {

// A provider that writes down what it is asked and holds the caller's callbacks.
class ScriptedProvider : public IAdProvider {
public:
    void Init() override { calls.push_back("Init"); }
    bool IsInterstitialReady() const override { return interstitialReady; }
    bool ShowInterstitial(std::function<void()> onClose) override {
        calls.push_back("ShowInterstitial");
        // The callback is stored, not run, so a test can tell a shown advert from a closed one.
        pendingClose = std::move(onClose);
        return true;
    }
    bool IsRewardedVideoReady() const override { return rewardedReady; }
    void ShowRewardedVideo(std::function<void()> onReceive) override {
        calls.push_back("ShowRewardedVideo");
        pendingReward = std::move(onReceive);
    }
    bool IsBannerShowing() const override { return bannerShowing; }
    void ShowBanner() override { calls.push_back("ShowBanner"); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void DestroyBanner() override { calls.push_back("DestroyBanner"); }

    bool interstitialReady = true;
    bool rewardedReady = true;
    bool bannerShowing = true;
    std::vector<std::string> calls;
    std::function<void()> pendingClose;
    std::function<void()> pendingReward;
};

// An ad-service component whose Init creates the scripted provider.
class TestAdService : public AdServiceBase {
public:
    // Until Init has run, Provider() returns null. The test without a provider depends on this and
    // leaves the call out.
    void Init() override {
        provider = std::make_unique<ScriptedProvider>();
        provider->Init();
    }
    IAdProvider* Provider() const override { return provider.get(); }
    std::unique_ptr<ScriptedProvider> provider;
};

// The flag starts as true, so registering an instance is enough to put the service into the
// ads-removed state.
class RemoveAds : public IRemoveAdsStatus {
public:
    bool IsRemoveAds() const override { return removed; }
    bool removed = true;
};

class AdServiceBaseTest : public AdsFixture {
protected:
    TestAdService* CreateService(const std::string& name = "AdService") {
        return engine::GameObject::Create(name)->AddComponent<TestAdService>();
    }
};

TEST_F(AdServiceBaseTest, TheComponentRegistersAsTheGlobalServiceAndForwardsToItsProvider) {
    TestAdService* service = CreateService();
    ASSERT_EQ(IAdService::Global(), service);
    EXPECT_TRUE(AdServiceValidator().IsValid());

    service->Init();
    ScriptedProvider& provider = *service->provider;
    IAdService& global = *IAdService::Global();
    EXPECT_TRUE(global.IsInterstitialReady());
    // Changing the flag after Init shows that readiness is asked of the provider at the time of
    // the call and is not remembered.
    provider.rewardedReady = false;
    EXPECT_FALSE(global.IsRewardedVideoReady());
    EXPECT_TRUE(global.IsBannerShowing());

    int closed = 0;
    EXPECT_TRUE(global.ShowInterstitial("race_end", [&] { ++closed; }));
    // The provider's ShowInterstitial takes no placement, so the service itself has to record it
    // in AdStatic.
    EXPECT_EQ(AdStatic::GetAdsPosition(), "race_end");
    EXPECT_EQ(closed, 0);
    provider.pendingClose();
    EXPECT_EQ(closed, 1);

    global.ShowRewardedVideo("street_racing_x2", [] {});
    EXPECT_EQ(AdStatic::CurrentAdFormat(), EAdFormat::RewardedVideo);
    EXPECT_EQ(AdStatic::GetAdsPosition(), "street_racing_x2");
    global.ShowBanner();
    global.HideBanner();
    global.DestroyBanner();
    // The readiness and banner-showing questions leave no entry in calls, so the list holds just
    // the commands, in the order they were made.
    EXPECT_EQ(provider.calls, (std::vector<std::string>{"Init", "ShowInterstitial", "ShowRewardedVideo",
                                                        "ShowBanner", "HideBanner", "DestroyBanner"}));
}

TEST_F(AdServiceBaseTest, TheFirstComponentStaysRegistered) {
    TestAdService* first = CreateService("First");
    engine::ScopedLogCapture log;
    CreateService("Second");
    // A later component must not take over the global slot, or callers would be switched to a
    // service that may have no provider yet.
    EXPECT_EQ(IAdService::Global(), first);
}

TEST_F(AdServiceBaseTest, WithoutAProviderNothingIsReadyAndBannerCallsWarn) {
    TestAdService* service = CreateService();
    engine::ScopedLogCapture log;
    EXPECT_FALSE(service->IsInterstitialReady());
    EXPECT_FALSE(service->IsRewardedVideoReady());
    EXPECT_FALSE(service->IsBannerShowing());
    service->ShowBanner();
    service->HideBanner();
    service->DestroyBanner();
    // One warning for each of the three banner commands. The three questions asked before them
    // answer false without a warning.
    EXPECT_EQ(log->Count(LogType::Warning), 3u);
    EXPECT_TRUE(log->Contains(LogType::Warning, "Ad provider is not initialized."));

    int closed = 0;
    // The result is false and the callback has already run on return, so a caller that waits for
    // the close to continue is not left hanging.
    EXPECT_FALSE(service->ShowInterstitial("x", [&] { ++closed; }));
    EXPECT_EQ(closed, 1);  // the close callback's contract holds without a provider too
}

TEST_F(AdServiceBaseTest, RemovedAdsRefuseInterstitialsAtOnceButNotRewardedVideos) {
    RemoveAds removeAds;
    IRemoveAdsStatus::Register(&removeAds);
    TestAdService* service = CreateService();
    service->Init();

    int closed = 0;
    EXPECT_FALSE(service->ShowInterstitial("race_end", [&] { ++closed; }));
    EXPECT_EQ(closed, 1);
    // A refusal also has to accept a null close callback.
    EXPECT_FALSE(service->ShowInterstitial("race_end", nullptr));
    EXPECT_EQ(AdStatic::GetAdsPosition(), "");  // a refused request is no request

    service->ShowRewardedVideo("garage", [] {});
    // The interstitial never reached the provider, while the rewarded request did: removing ads
    // does not take away adverts the player asks for.
    EXPECT_EQ(service->provider->calls, (std::vector<std::string>{"Init", "ShowRewardedVideo"}));
}

TEST_F(AdServiceBaseTest, ThePlacementIsReportedOnlyForFullScreenRequests) {
    EXPECT_EQ(AdStatic::GetAdsPosition(), "");
    // The placement is the same in both calls and just the format differs. With Banner the
    // position reads as empty, with Interstitial it reads "shop".
    AdStatic::SetCurrentAdPosition("shop", EAdFormat::Banner);
    EXPECT_EQ(AdStatic::GetAdsPosition(), "");
    AdStatic::SetCurrentAdPosition("shop", EAdFormat::Interstitial);
    EXPECT_EQ(AdStatic::GetAdsPosition(), "shop");
}

}  // namespace
