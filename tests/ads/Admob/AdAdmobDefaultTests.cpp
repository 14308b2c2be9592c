/*
 * Drives AdAdmobDefault against scripted fakes and checks what comes out: calls to the ad client,
 * analytics actions, bus events, backend and attribution records, and log lines. The fakes answer
 * on later frames, so a test makes a call, advances with Frame() or Frames(n), and asserts what
 * those frames brought. Start() is the usual way in: consent from before, Init, then three frames
 * that leave five adverts buffered per full-screen format. Load scripts are queued before Start()
 * because the first loads happen inside it; show scripts can follow it. The last test goes through
 * MorvikAd_Admob, which creates the provider itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/Admob/AdAdmobDefault.h"
#include "ads/Admob/AdConfig_AdmobDefault.h"
#include "ads/Admob/MorvikAd_Admob.h"
#include "ads/Core/Ads/AdEvents.h"
#include "ads/Core/Ads/AdStatic.h"
#include "ads/Core/Ads/IAdService.h"
#include "ads/support/AdmobFixture.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "platform/attribution/FakeAttributionClient.h"
#include "platform/backend/FakeBackendClient.h"
#include "services/Core/Utility/EventBus/EventBinding.h"
#include "services/Core/Utility/EventBus/EventBus.h"

using engine::LogType;
using platform::AdmobConsentStatus;
using platform::AdmobError;
using platform::FakeCall;
using namespace Morvik::Advertisement;
using namespace Morvik::Advertisement::Admob;

namespace {

// Collects the bus events of one type while it lives.
template <class T>
class BusRecorder {
public:
    // The callback captures this and appends to events, so a recorder has to stay at the address
    // where it was built; a copy would leave the callback writing to the first object.
    BusRecorder()
        : binding(std::make_shared<Morvik::EventBinding<T>>(
              Morvik::EventBinding<T>::Callback::Lambda([this](const T& e) { events.push_back(e); }))) {
        Morvik::EventBus<T>::Register(binding);
    }
    // Deregisters the very binding that was registered, so no event can reach the vector after the
    // recorder is gone.
    ~BusRecorder() { Morvik::EventBus<T>::Deregister(binding); }
    std::vector<T> events;

private:
    std::shared_ptr<Morvik::EventBinding<T>> binding;
};

// Network B's provider over the fake client, with ids configured and consent given in an earlier run
// unless a test says otherwise.
class AdAdmobDefaultTest : public AdmobFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, because the provider is built and configured on top of the
        // fakes it prepares.
        AdmobFixture::SetUp();
        provider = std::make_unique<AdAdmobDefault>();
        provider->Configure({"inter-b", "reward-b", "banner-b", "aoa-b"});
    }
    void TearDown() override {
        // The provider is destroyed while the fakes still exist, the reverse of the order in
        // SetUp.
        provider.reset();
        AdmobFixture::TearDown();
    }
    // Consent from an earlier run, Init, and the frames in which the client starts and the buffers fill.
    void Start() {
        admob->SetConsentStatus(AdmobConsentStatus::Obtained);
        provider->Init();
        // With consent already obtained, Init itself asks the client to start. The first frame
        // then reports it started, the second sends the preload request, and the third delivers
        // the adverts.
        Frames(3);
    }
    std::vector<std::string> Operations() const {
        std::vector<std::string> operations;
        for (const FakeCall& call : admob->Calls()) operations.push_back(call.operation);
        return operations;
    }
    // The "paid_ad_impression" events the backend received, each as its arguments.
    std::vector<std::vector<std::string>> PaidImpressions() const {
        std::vector<std::vector<std::string>> paid;
        // The operation is compared first, so args[0] is read only for LogEvent calls, where it
        // holds the event name.
        for (const FakeCall& call : fakes.backend->Calls())
            if (call.operation == "LogEvent" && call.args[0] == "paid_ad_impression") paid.push_back(call.args);
        return paid;
    }

    std::unique_ptr<AdAdmobDefault> provider;
};

// ------------------------------------------------------------------ consent and start-up

TEST_F(AdAdmobDefaultTest, ConsentComesFirstThenTheClientStartsAndPreloadsFromTheBuffers) {
    BusRecorder<AdmobInitializedEvent> initialised;
    BusRecorder<AdLoadedEvent> loaded;
    engine::ScopedLogCapture log;
    // No frame has run when the next checks are made, so they cover just what Init does
    // synchronously: it names the provider, registers it as the showing state and sends the
    // consent request.
    provider->Init();
    EXPECT_EQ(AdStatic::CurrentAdProvider(), EAdProvider::Admob);
    EXPECT_EQ(sink.properties[0], (platform::AnalyticsParameter{"ad_provider", "admob"}));
    EXPECT_EQ(Morvik::Advertisement::Max::IAdFullScreenShowingState::Global(), provider.get());
    EXPECT_EQ(Operations(), (std::vector<std::string>{"SetiOSAppPauseOnBackground", "RaiseAdEventsOnMainThread",
                                                      "CanRequestAds", "RequestConsentInfoUpdate"}));
    EXPECT_EQ(admob->Calls()[3].args[0], "false");  // not under the age of consent
    Frame();  // consent required: the form is shown
    EXPECT_EQ(admob->CallCount("LoadAndShowConsentFormIfRequired"), 1u);
    EXPECT_EQ(admob->CallCount("Initialize"), 0u);
    Frame();  // the user agreed
    EXPECT_TRUE(log->Contains(LogType::Log, "Google Mobile Ads consent updated: Obtained"));
    EXPECT_EQ(admob->CallCount("Initialize"), 1u);
    EXPECT_EQ(admob->CallCount("Preload"), 0u);
    Frame();  // started; the rest follows in the next frame
    EXPECT_EQ(initialised.events.size(), 1u);
    EXPECT_TRUE(log->Contains(LogType::Log, "Adapter: GADMobileAds is initialized."));
    EXPECT_EQ(admob->CallCount("Preload"), 0u);
    // Opportunities open together with the preload request, not when the client starts, so
    // analytics is still silent here.
    EXPECT_TRUE(sink.Actions().empty());
    Frame();
    EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] Google Mobile Ads SDK initialized."));
    ASSERT_EQ(admob->CallCount("Preload"), 1u);
    for (const FakeCall& call : admob->Calls()) {
        if (call.operation == "Preload") {
            EXPECT_EQ(call.args, (std::vector<std::string>{"INTERSTITIAL:inter-b:5", "REWARDED:reward-b:5"}));
        }
    }
    // One opportunity for each of the two formats. The adverts themselves arrive a frame later, so
    // the interstitial is not ready yet.
    EXPECT_EQ(sink.Actions(), (std::vector<std::string>{"opportunity", "opportunity"}));
    EXPECT_FALSE(provider->IsInterstitialReady());

    Frame();  // ten adverts arrive: one sdk_success per format, one load_success per advert
    EXPECT_TRUE(provider->IsInterstitialReady());
    EXPECT_TRUE(provider->IsRewardedVideoReady());
    // Two buffers of five adverts each, with one event per advert.
    EXPECT_EQ(loaded.events.size(), 10u);
    EXPECT_EQ(loaded.events[0].AdUnit, "inter-b");
    EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] Preload ad for configuration INTERSTITIAL is available."));
    const auto tracks = sink.Tracks();
    // Two opportunities, two sdk_success and ten load_success make 14. Entries 0 and 1 are the
    // opportunities, so the interstitial's sdk_success is at 2 and its first load_success at 3.
    ASSERT_EQ(tracks.size(), 14u);
    EXPECT_EQ(tracks[2]["action_name"], "sdk_success");
    EXPECT_EQ(tracks[3]["action_name"], "load_success");
    EXPECT_EQ(tracks[3]["ad_platform"], "Admob");
    EXPECT_EQ(tracks[3]["ad_unit_id"], "inter-b");
    // The load carries the id of the opportunity opened with the preload request, which ties the
    // two records together.
    EXPECT_EQ(tracks[3]["opportunity_id"], tracks[0]["opportunity_id"]);
    EXPECT_FALSE(tracks[3].Has("ad_network"));
}

TEST_F(AdAdmobDefaultTest, ConsentFromAnEarlierRunStartsTheClientAtOnceAndOnlyOnce) {
    admob->SetConsentStatus(AdmobConsentStatus::Obtained);
    provider->Init();
    // No frame has passed, so the start was requested inside Init without waiting for the consent
    // answer.
    EXPECT_EQ(admob->CallCount("Initialize"), 1u);
    // With one Initialize call this reads 1 < requests + 1, so it holds only if consent
    // information was requested as well, even though consent was already there.
    EXPECT_LT(admob->CallCount("Initialize"), admob->CallCount("RequestConsentInfoUpdate") + 1);
    Frames(3);
    EXPECT_EQ(admob->CallCount("LoadAndShowConsentFormIfRequired"), 0u);
    EXPECT_EQ(admob->CallCount("Initialize"), 1u);

    // A second provider in the same run does not start the client again.
    AdAdmobDefault second;
    second.Init();
    Frames(2);
    EXPECT_EQ(admob->CallCount("Initialize"), 1u);
}

TEST_F(AdAdmobDefaultTest, AConsentErrorIsLoggedAndTheClientStartsAllTheSame) {
    admob->ScriptConsentUpdate({.error = AdmobError{7, "network down"}});
    engine::ScopedLogCapture log;
    provider->Init();
    // The update fails in this frame and the client is started in the same one, with no form in
    // between.
    Frame();
    EXPECT_TRUE(log->Contains(LogType::Error, "Failed to gather consent with error: network down"));
    EXPECT_EQ(admob->CallCount("Initialize"), 1u);

    AdmobFixture::TearDown();
    AdmobFixture::SetUp();
    // Here the update succeeds and the form fails instead. That takes two frames, one for the
    // update's answer and one for the form's, and the start still follows.
    admob->ScriptConsentForm({.error = AdmobError{8, "form failed"}});
    AdAdmobDefault other;
    other.Init();
    Frames(2);
    EXPECT_EQ(admob->CallCount("Initialize"), 1u);
}

TEST_F(AdAdmobDefaultTest, RemoteValuesSetTheBufferSizesAndTheBannerRefreshRate) {
    struct Case {
        std::string interstitial, rewarded, refresh;
        std::string expectedInterstitial, expectedRewarded, expectedRefresh;
    };
    // Text that is not a number, or is empty, falls back to 5 for the buffer sizes, and the
    // refresh rate does the same for "abc". Spaces around a number are ignored, so " 7 " gives 7.
    const Case cases[] = {
        {"3", "abc", "30", "INTERSTITIAL:inter-b:3", "REWARDED:reward-b:5", "30"},
        {"", " 7 ", "abc", "INTERSTITIAL:inter-b:5", "REWARDED:reward-b:7", "5"},
    };
    for (const Case& c : cases) {
        // Each case gets fresh fakes, so the call counts and recorded arguments below belong to
        // that case alone.
        AdmobFixture::TearDown();
        AdmobFixture::SetUp();
        remote.values = {{"interstitial_preload_buffer_size", c.interstitial},
                         {"rewarded_video_preload_buffer_size", c.rewarded},
                         {"admob_banner_refresh_rate", c.refresh}};
        Morvik::IRemoteConfig::Register(&remote);
        AdAdmobDefault other;
        other.Configure({"inter-b", "reward-b", "banner-b", ""});
        admob->SetConsentStatus(AdmobConsentStatus::Obtained);
        other.Init();
        // Two frames are enough because only the requests are checked; the buffers would fill in
        // the third.
        Frames(2);
        for (const FakeCall& call : admob->Calls()) {
            if (call.operation == "Preload") {
                EXPECT_EQ(call.args, (std::vector<std::string>{c.expectedInterstitial, c.expectedRewarded}));
            }
            if (call.operation == "CreateBannerView") {
                EXPECT_EQ(call.args, (std::vector<std::string>{"banner-b", "adaptive", "-1", "Bottom", "4",
                                                               c.expectedRefresh}));
            }
        }
        // Also proves that the banner comparison inside the loop really ran, and ran once.
        EXPECT_EQ(admob->CallCount("CreateBannerView"), 1u);
    }
}

// ------------------------------------------------------------------ full-screen adverts

TEST_F(AdAdmobDefaultTest, AnInterstitialComesFromTheBufferAndItsCloseCallbackRunsOnce) {
    Start();
    AdStatic::SetCurrentAdPosition("race_end", EAdFormat::Interstitial);
    BusRecorder<AdImpressionEvent> impressions;
    BusRecorder<AdClosedEvent> closedEvents;
    admob->ScriptShow("inter-b", {.closeDelay = 1.0, .click = true});
    // Drops the start-up actions, so that the list compared below begins with this show.
    sink.events.clear();
    int closed = 0;
    EXPECT_TRUE(provider->ShowInterstitial([&] { ++closed; }));
    // The advert leaves the buffer during the call itself, taking it from 5 to 4, before the
    // impression is reported in the next frame.
    EXPECT_EQ(admob->Buffered(platform::AdmobAdFormat::Interstitial, "inter-b"), 4u);
    Frame();
    EXPECT_TRUE(provider->IsShowing());
    ASSERT_EQ(impressions.events.size(), 1u);
    EXPECT_EQ(impressions.events[0].Position, "race_end");
    EXPECT_EQ(closed, 0);
    // One long frame of a second covers the scripted closeDelay, so the advert closes in it.
    Frame(1.0);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(provider->IsShowing());
    ASSERT_EQ(closedEvents.events.size(), 1u);
    EXPECT_EQ(closedEvents.events[0].Format, EAdFormat::Interstitial);
    // The buffer's refill, show_success, the next opportunity (ready at once), click, show_end.
    EXPECT_EQ(sink.Actions(),
              (std::vector<std::string>{"load_success", "show_success", "opportunity", "sdk_success", "click",
                                        "show_end"}));
    const auto tracks = sink.Tracks();
    // Entry 1 is show_success and entry 5 is show_end; both name the network, which the load
    // records do not.
    EXPECT_EQ(tracks[1]["ad_network"], "AdMob Network");
    EXPECT_EQ(tracks[1]["placement"], "race_end");
    EXPECT_EQ(tracks[5]["ad_network"], "AdMob Network");
    EXPECT_FALSE(tracks[5].Has("opportunity_id"));
    // Further frames give a repeated callback the chance to show up.
    Frames(5);
    EXPECT_EQ(closed, 1);
}

TEST_F(AdAdmobDefaultTest, AFailedInterstitialRunsItsCloseCallbackOnceReportsAndOpensTheNextOpportunity) {
    Start();
    BusRecorder<AdClosedEvent> closedEvents;
    admob->ScriptShow("inter-b", {.display = false, .error = {1, "boom"}});
    sink.events.clear();
    int closed = 0;
    // The answer is true because an advert was in the buffer. The display failure comes later and
    // reaches the caller only through the close callback.
    EXPECT_TRUE(provider->ShowInterstitial([&] { ++closed; }));
    Frames(3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(closedEvents.events.size(), 1u);
    const auto tracks = sink.Tracks();
    // Unlike after a successful show, no sdk_success follows the new opportunity within these
    // three frames. The assertion also protects the index used below.
    ASSERT_EQ(sink.Actions(), (std::vector<std::string>{"load_success", "show_fail", "opportunity"}));
    EXPECT_EQ(tracks[1]["network_error_info"], "boom");
    EXPECT_EQ(tracks[1]["ad_unit_id"], "inter-b");
    EXPECT_FALSE(tracks[1].Has("placement"));
    EXPECT_FALSE(tracks[1].Has("ad_platform"));
}

TEST_F(AdAdmobDefaultTest, NothingInTheBufferRunsTheCloseCallbackAtOnceAndAnswersFalse) {
    engine::ScopedLogCapture log;
    int closed = 0;
    EXPECT_FALSE(provider->ShowInterstitial([&] { ++closed; }));  // before the client has started
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(log->Contains(LogType::Warning, "[Ads] Interstitial ad is not ready."));
    // A null close callback is accepted on the path that would otherwise run it at once.
    EXPECT_FALSE(provider->ShowInterstitial(nullptr));
    int rewarded = 0;
    provider->ShowRewardedVideo([&] { ++rewarded; });
    // A missing rewarded advert must not pay out, so its callback stays unused, whereas the
    // interstitial's close callback runs so that the caller can carry on. The frames allow for a
    // late call.
    Frames(3);
    EXPECT_EQ(rewarded, 0);
    EXPECT_TRUE(log->Contains(LogType::Warning, "[Ads] Rewarded video ad is not ready."));
}

TEST_F(AdAdmobDefaultTest, TheRewardCallbackRunsOnlyWhenTheRewardIsGranted) {
    Start();
    BusRecorder<AdImpressionEvent> impressions;
    engine::ScopedLogCapture log;
    int rewarded = 0;
    provider->ShowRewardedVideo([&] { ++rewarded; });
    Frames(2);
    EXPECT_EQ(rewarded, 1);
    EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] User rewarded with 10 coins"));
    ASSERT_EQ(impressions.events.size(), 1u);
    EXPECT_EQ(impressions.events[0].Format, EAdFormat::RewardedVideo);

    struct Case {
        platform::AdmobShowScript show;
        std::string lastAction;
    };
    // In the first case the advert is shown and closed without a reward, ending in show_end. In
    // the second it never displays, so the last action is the opportunity opened after the
    // failure.
    const Case cases[] = {{{.reward = false}, "show_end"}, {{.display = false}, "opportunity"}};
    for (const Case& c : cases) {
        admob->ScriptShow("reward-b", c.show);
        sink.events.clear();
        provider->ShowRewardedVideo([&] { ++rewarded; });
        Frames(3);
        // The count stays at the 1 earned by the first show, so neither case granted anything.
        EXPECT_EQ(rewarded, 1);
        EXPECT_EQ(sink.Actions().back(), c.lastAction);
        EXPECT_FALSE(provider->IsShowing());
    }
}

// ------------------------------------------------------------------ banner

TEST_F(AdAdmobDefaultTest, TheBannerIsCreatedHiddenRefreshesItselfAndReportsWithAnEmptyNetwork) {
    provider->ShowBanner();  // no view yet
    EXPECT_FALSE(provider->IsBannerShowing());
    // The scripts are used in order, 5000 for the load during start-up and 6000 for the refresh,
    // so both are queued before Start().
    admob->ScriptLoad("banner-b", {.valueMicros = 5000});
    admob->ScriptLoad("banner-b", {.valueMicros = 6000});
    Start();
    ASSERT_EQ(admob->BannerViews().size(), 1u);
    const auto& view = admob->BannerViews()[0];
    EXPECT_FALSE(view->IsShowing());
    EXPECT_EQ(view->LoadCount(), 1);
    // The banner has loaded but is hidden, and revenue is reported only once it is shown.
    EXPECT_TRUE(PaidImpressions().empty());

    // The position is set under RewardedVideo, yet the banner's event below still reports "garage"
    // as its placement.
    AdStatic::SetCurrentAdPosition("garage", EAdFormat::RewardedVideo);
    provider->ShowBanner();
    EXPECT_TRUE(provider->IsBannerShowing());
    Frame();
    ASSERT_EQ(PaidImpressions().size(), 1u);
    // 5000 micros: the single-precision 0.005 widened.
    EXPECT_EQ(PaidImpressions()[0],
              (std::vector<std::string>{"paid_ad_impression", "ad_platform=admob", "currency=usd",
                                        "value=0.004999999888241291",
                                        "ad_unit_name=banner-b", "ad_network=", "ad_format=Banner",
                                        "placement=garage"}));
    // A frame lasts 0.02 s, so 252 frames make 5.04 s, just past the default refresh rate of 5.
    Frames(252);  // 5 s: the add-on loads the next banner by itself
    EXPECT_EQ(view->LoadCount(), 2);
    ASSERT_EQ(PaidImpressions().size(), 2u);
    EXPECT_EQ(PaidImpressions()[1][3], "value=0.006000000052154064");

    BusRecorder<AdClickEvent> clicks;
    view->Click(1.0);
    Frame();
    // An opened banner click counts as showing for as long as it lasts. It was given 1.0 s, and
    // the 51 frames below make 1.02 s.
    EXPECT_TRUE(provider->IsShowing());
    EXPECT_EQ(clicks.events.size(), 1u);
    Frames(51);
    EXPECT_FALSE(provider->IsShowing());

    provider->HideBanner();
    EXPECT_FALSE(view->IsShowing());
    provider->DestroyBanner();
    EXPECT_TRUE(view->IsDestroyed());
    EXPECT_FALSE(provider->IsBannerShowing());
    // Showing after destruction does not create a new view.
    provider->ShowBanner();
    EXPECT_FALSE(provider->IsBannerShowing());
}

// ------------------------------------------------------------------ revenue

TEST_F(AdAdmobDefaultTest, APaidImpressionIsConvertedInSinglePrecisionAndReportedThreeWays) {
    // 1234567 micros are 1.234567, and the nearest single-precision value, widened to double, is
    // 1.2345670461654663. Computing in double would give a different number and fail the exact
    // comparison.
    EXPECT_EQ(AdAdmobDefault::MicrosToRevenue(1234567), 1.2345670461654663);
    // Scripts the first interstitial loaded, which is also the first one shown.
    admob->ScriptLoad("inter-b", {.valueMicros = 1234567, .adSourceName = "AppLovin"});
    Start();
    AdStatic::SetCurrentAdPosition("level_5", EAdFormat::Interstitial);
    BusRecorder<AdPaidEvent> paid;
    engine::ScopedLogCapture log;
    // Removes the start-up calls, so that Calls()[0] below is the revenue report.
    fakes.attribution->ClearCalls();
    provider->ShowInterstitial(nullptr);
    Frame();
    ASSERT_EQ(PaidImpressions().size(), 1u);
    EXPECT_EQ(PaidImpressions()[0],
              (std::vector<std::string>{"paid_ad_impression", "ad_platform=admob", "currency=usd",
                                        "value=1.2345670461654663", "ad_unit_name=inter-b", "ad_network=AppLovin",
                                        "ad_format=Interstitial", "placement=level_5"}));
    ASSERT_EQ(fakes.attribution->CallCount("TrackAdRevenue"), 1u);
    // The attribution client gets the currency as "USD" and the platform as "admob_sdk", while the
    // backend event above uses "usd" and "admob".
    EXPECT_EQ(fakes.attribution->Calls()[0].args,
              (std::vector<std::string>{"admob_sdk", "1.2345670461654663", "USD", "AppLovin", "inter-b", "level_5"}));
    ASSERT_EQ(paid.events.size(), 1u);
    EXPECT_EQ(paid.events[0].Revenue, 1.2345670461654663);
    EXPECT_EQ(paid.events[0].Format, EAdFormat::Interstitial);
    EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] Impression Success: 1234567 Interstitial inter-b"));
    EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] Track Event Revenue Paid: 1.2345670461654663 USD"));
}

// ------------------------------------------------------------------ ad-service component

TEST_F(AdAdmobDefaultTest, TheServiceComponentStartsTheProviderWithTheConfiguredIds) {
    auto* config = engine::AssetDatabase::Create<AdConfig_AdmobDefault>("AdConfig_AdmobDefault");
    config->android = {"a-inter", "a-reward", "a-banner", "a-aoa"};
    config->ios = {"i-inter", "i-reward", "i-banner", "i-aoa"};
    auto* service = engine::GameObject::Create("Ads")->AddComponent<MorvikAd_Admob>();
    EXPECT_EQ(IAdService::Global(), service);
    // The component registers itself as the service when it is added, but has no provider until
    // Init.
    EXPECT_EQ(service->Provider(), nullptr);
    admob->SetConsentStatus(AdmobConsentStatus::Obtained);
    service->Init();
    // A repeated Init must not start the client a second time.
    service->Init();
    Frames(3);
    EXPECT_EQ(admob->CallCount("Initialize"), 1u);
    EXPECT_TRUE(service->IsInterstitialReady());
    // The ids differ by platform, so "a-banner" shows that the Android set was chosen.
    EXPECT_EQ(admob->BannerViews()[0]->AdUnitId(), "a-banner");
}

}  // namespace
