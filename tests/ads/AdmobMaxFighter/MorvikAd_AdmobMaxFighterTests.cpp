/*
 * Checks how MorvikAd_AdmobMaxFighter chooses between two ad networks and three sets of ad-unit
 * ids. After Init the service waits one second of game time, then polls about once a second for
 * fetched remote values, and creates its provider when they arrive or when 20 s of real time have
 * passed. The tests step through this with Frames(n) at 0.02 s a frame, and read the outcome from
 * the network fakes, the analytics properties and the log. Tests with several cases call TearDown
 * and SetUp themselves, which also replaces the service pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdmobMaxFighter/AdConfig_AdmobMaxFighter.h"
#include "ads/AdmobMaxFighter/MorvikAd_AdmobMaxFighter.h"
#include "ads/Core/Ads/IAdService.h"
#include "ads/Core/Ads/IRemoveAdsStatus.h"
#include "ads/support/AdmobFixture.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"

using engine::LogType;
using platform::AdmobConsentStatus;
using platform::FakeCall;
using namespace Morvik::Advertisement;
using namespace Morvik::Advertisement::AdmobMaxFighter;

namespace {

class RemoveAds : public IRemoveAdsStatus {
public:
    bool IsRemoveAds() const override { return true; }
};

// The network choice with ids for all three sets, both network fakes and remote configuration.
class MorvikAd_AdmobMaxFighterTest : public AdmobFixture {
protected:
    void SetUp() override {
        AdmobFixture::SetUp();
        auto* config = engine::AssetDatabase::Create<AdConfig_AdmobMaxFighter>("AdConfig_AdmobMaxFighter");
        config->maxAndroid = {"max-inter", "max-reward", "max-banner", ""};
        config->admobAndroid = {"admob-inter", "admob-reward", "admob-banner", ""};
        config->fallbackAndroid = {"fb-inter", "fb-reward", "fb-banner", ""};
        // A distinct iOS id makes a wrong platform choice visible, because the cases below expect
        // the Android one.
        config->maxIos = {"ios-max-inter", "", "", ""};
        admob->SetConsentStatus(AdmobConsentStatus::Obtained);
        sink.events.clear();  // cases run one after another in one fixture
        sink.properties.clear();
        service = engine::GameObject::Create("Ads")->AddComponent<MorvikAd_AdmobMaxFighter>();
    }
    // The user property sent under `name`, or "<absent>".
    std::string Property(const std::string& name) const {
        // The first match wins, so properties left over from an earlier case would hide the
        // current ones; SetUp clears them for that reason.
        for (const auto& [key, value] : sink.properties)
            if (key == name) return value;
        return "<absent>";
    }
    // The ad-unit ids network A was asked to load an interstitial for.
    std::vector<std::string> MaxInterstitialLoads() const {
        std::vector<std::string> ids;
        for (const FakeCall& call : max->Calls())
            if (call.operation == "LoadInterstitial") ids.push_back(call.args[0]);
        return ids;
    }

    MorvikAd_AdmobMaxFighter* service = nullptr;
};

TEST_F(MorvikAd_AdmobMaxFighterTest, TheRemoteValuePicksTheNetworkAndTheIds) {
    struct Case {
        std::string value;
        EAdPlatformProvider provider;
        std::string adPlatform, adProvider, maxInterstitial;
    };
    // None still yields a working provider: it is the Max one with the fallback ids, which is why
    // "ad_provider" is "max_default" while "ad_platform" is "none". Numbers without a provider,
    // such as 7, end up there like unreadable text does.
    const Case cases[] = {
        {"1", EAdPlatformProvider::Admob, "admob", "admob", ""},
        {"0", EAdPlatformProvider::Max, "max", "max_default", "max-inter"},
        {"-1", EAdPlatformProvider::None, "none", "max_default", "fb-inter"},
        {"abc", EAdPlatformProvider::None, "none", "max_default", "fb-inter"},
        {"", EAdPlatformProvider::None, "none", "max_default", "fb-inter"},
        {"7", EAdPlatformProvider::None, "none", "max_default", "fb-inter"},  // no provider of its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("ad_platform_provider = \"" + c.value + "\"");
        TearDown();
        SetUp();
        remote.values = {{"ad_platform_provider", c.value}};
        Morvik::IRemoteConfig::Register(&remote);
        EXPECT_EQ(IAdService::Global(), service);
        engine::ScopedLogCapture log;
        service->Init();
        // 55 frames are 1.1 s, so the provider appears at 1 s and has a few frames left to start
        // its network.
        Frames(55);  // past the first second, and the network's start-up
        EXPECT_EQ(service->AdPlatformProvider(), c.provider);
        EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] Ad Platform Provider: " + EnumName(c.provider)));
        ASSERT_NE(service->Provider(), nullptr);
        EXPECT_EQ(Property("ad_provider"), c.adProvider);
        EXPECT_EQ(Property("ad_platform"), c.adPlatform);
        // "ad_provider" is set by the provider's start, before the choice is reported.
        EXPECT_EQ(sink.properties.back().first, "ad_platform");
        if (c.provider == EAdPlatformProvider::Admob) {
            EXPECT_EQ(admob->CallCount("Initialize"), 1u);
            EXPECT_EQ(max->CallCount("InitializeSdk"), 0u);
            EXPECT_EQ(admob->BannerViews().at(0)->AdUnitId(), "admob-banner");
            EXPECT_TRUE(service->IsInterstitialReady());
        } else {
            // The network that was not chosen must not be touched at all, not even for consent.
            EXPECT_EQ(admob->Calls().size(), 0u);
            EXPECT_EQ(MaxInterstitialLoads(), (std::vector<std::string>{c.maxInterstitial}));
        }
    }
}

TEST_F(MorvikAd_AdmobMaxFighterTest, WithRemoteValuesAtHandTheProviderComesOneSecondAfterInit) {
    remote.values = {{"ad_platform_provider", "1"}};
    Morvik::IRemoteConfig::Register(&remote);
    service->Init();
    // The second Init must not begin a second wait, which the single Initialize call at the end
    // confirms.
    service->Init();
    Frames(49);  // 0.98 s
    EXPECT_EQ(service->Provider(), nullptr);
    EXPECT_FALSE(service->IsInterstitialReady());
    engine::ScopedLogCapture log;
    service->ShowBanner();
    EXPECT_TRUE(log->Contains(LogType::Warning, "Ad provider is not initialized."));
    // Brings the total to 51 frames, or 1.02 s, just past the first wait.
    Frames(2);
    EXPECT_NE(service->Provider(), nullptr);
    EXPECT_FALSE(log->Contains(LogType::Log, "[Ads] Time out"));
    EXPECT_EQ(admob->CallCount("Initialize"), 1u);
}

TEST_F(MorvikAd_AdmobMaxFighterTest, AMissingOrLateRemoteConfigurationFallsBackAtTheDeadline) {
    struct Case {
        bool registerLate;    // a source registers after 5 s but never fetches
        bool fetchAfterDeadline;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{true, true}}) {
        TearDown();
        SetUp();
        remote.fetched = false;
        // The value would select Admob if it were read, so ending with None proves that the
        // deadline decided and not the value.
        remote.values = {{"ad_platform_provider", "1"}};
        engine::ScopedLogCapture log;
        service->Init();
        Frames(50);  // 1 s: the wait for remote values begins
        EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] Wait For Remote Config"));
        for (int second = 1; second <= 19; ++second) {
            if (c.registerLate && second == 5) Morvik::IRemoteConfig::Register(&remote);
            Frames(50);
            ASSERT_EQ(service->Provider(), nullptr) << second;
        }
        Frames(50);  // 20 s of waiting: the poll at the deadline itself is not past it
        ASSERT_EQ(service->Provider(), nullptr);
        // Polls are a second apart, so the one after the deadline falls at 21 s of waiting; 60
        // frames are 1.2 s and reach it.
        Frames(60);  // the next poll is
        EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] Time out"));
        ASSERT_NE(service->Provider(), nullptr);
        EXPECT_EQ(service->AdPlatformProvider(), EAdPlatformProvider::None);
        EXPECT_EQ(Property("ad_platform"), "none");
        if (c.fetchAfterDeadline) remote.fetched = true;
        Frames(50);
        EXPECT_EQ(service->AdPlatformProvider(), EAdPlatformProvider::None);  // chosen once
    }
}

TEST_F(MorvikAd_AdmobMaxFighterTest, ASourceThatRegistersDuringTheWaitIsFoundAtTheNextPoll) {
    remote.values = {{"ad_platform_provider", "0"}};
    service->Init();
    // One second of first wait, then 150 frames for three seconds of polling.
    Frames(50 + 150);  // 3 s of polling without a source
    EXPECT_EQ(service->Provider(), nullptr);
    Morvik::IRemoteConfig::Register(&remote);
    // 1.02 s, enough to include one more poll whatever its phase.
    Frames(51);
    ASSERT_NE(service->Provider(), nullptr);
    EXPECT_EQ(service->AdPlatformProvider(), EAdPlatformProvider::Max);
}

TEST_F(MorvikAd_AdmobMaxFighterTest, TimeScaleZeroHoldsTheFirstWaitButNotTheDeadline) {
    remote.fetched = false;
    Morvik::IRemoteConfig::Register(&remote);
    engine::Time::SetTimeScale(0);
    service->Init();
    // The first wait runs on game time, so it has not advanced at all and still needs its full
    // second once the scale is back at 1.
    Frames(500);  // 10 s of real time, none of game time
    engine::ScopedLogCapture log;
    engine::Time::SetTimeScale(1);
    Frames(51);
    EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] Wait For Remote Config"));
    engine::Time::SetTimeScale(0);
    // 21.2 s of real time cover the deadline and the poll after it, so polling also continues at
    // time scale zero.
    Frames(1060);  // the 20 s deadline counts real time
    EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] Time out"));
    EXPECT_NE(service->Provider(), nullptr);
}

TEST_F(MorvikAd_AdmobMaxFighterTest, AnInterstitialWithAdsRemovedAnswersFalseAndClosesBeforeAnyProvider) {
    RemoveAds removed;
    IRemoveAdsStatus::Register(&removed);
    int closed = 0;
    // Init is not called, so the service itself gives the answer and runs the callback without any
    // provider.
    EXPECT_FALSE(service->ShowInterstitial("race_end", [&] { ++closed; }));
    EXPECT_EQ(closed, 1);
}

}  // namespace
