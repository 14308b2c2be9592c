/*
 * Drives the advert policy from a request to its continuation, and from ad events to counters,
 * analytics and attribution. A request passes the policy's checks, may wait behind the loading
 * shield, and ends in FakeAdService, where the test closes or rewards the advert by hand.
 * Impressions, closes and payments arrive separately over EventBus, so counting can be tested
 * without showing anything. The fixture registers the service before it creates the policy and
 * then runs a frame, because the policy initialises the service from its own start-up. Backend and
 * attribution calls are recorded by fakes, and the helpers filter those records.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ads/Core/Ads/AdEvents.h"
#include "ads/Core/Ads/AdsTypes.h"
#include "ads/Core/Ads/IAdService.h"
#include "ads/Core/Ads/IRemoveAdsStatus.h"
#include "ads/Core/Ads/Tracking/AdTrack.h"
#include "ads/InAppAdvertising/IAAController.h"
#include "engine/core/Application.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/display/Screen.h"
#include "flow/ElementScripts/PopupRemoveAdsElement.h"
#include "flow/Runtime/Components/FlowBannerController.h"
#include "platform/adnetwork_a/FakeMaxClient.h"
#include "platform/adnetwork_a/MaxClient.h"
#include "platform/attribution/FakeAttributionClient.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/toast/FakeToast.h"
#include "services/Core/Utility/EventBus/EventBus.h"
#include "services/support/AnalyticsFixture.h"

using Kestrun::IAAController;
using Morvik::EventBus;
using Morvik::Advertisement::AdClosedEvent;
using Morvik::Advertisement::AdImpressionEvent;
using Morvik::Advertisement::AdPaidEvent;
using Morvik::Advertisement::AdTrack;
using Morvik::Advertisement::EAdFormat;
using Morvik::Advertisement::IAdService;
using Travion::PopupRemoveAdsElement;

namespace {

// An ad service that answers readiness as told and holds the callbacks it is given.
class FakeAdService : public IAdService {
public:
    void Init() override { ++inits; }
    bool IsInterstitialReady() const override { return interstitialReady; }
    bool ShowInterstitial(std::string_view placement, std::function<void()> onClose) override {
        calls.push_back("ShowInterstitial " + std::string(placement));
        pendingClose = std::move(onClose);
        // The result is true whatever interstitialReady says. The policy has to ask for readiness
        // first, and a request that skips the question would show up in calls.
        return true;
    }
    bool IsRewardedVideoReady() const override { return rewardedReady; }
    void ShowRewardedVideo(std::string_view placement, std::function<void()> onReceive) override {
        calls.push_back("ShowRewardedVideo " + std::string(placement));
        pendingReward = std::move(onReceive);
    }
    bool IsBannerShowing() const override { return bannerShowing; }
    void ShowBanner() override {
        calls.push_back("ShowBanner");
        // The flag follows the commands, so the policy's question whether a banner is already
        // showing gets a truthful answer on the second request.
        bannerShowing = true;
    }
    void HideBanner() override {
        calls.push_back("HideBanner");
        bannerShowing = false;
    }
    void DestroyBanner() override { calls.push_back("DestroyBanner"); }

    // The advert is over: runs the pending close callback.
    void Close() {
        // The slot is emptied before the callback runs. A second Close then does nothing, and a
        // callback that requests another advert can store a new one without having it wiped.
        if (auto callback = std::exchange(pendingClose, nullptr)) callback();
    }

    int inits = 0;
    bool interstitialReady = true;
    bool rewardedReady = true;
    bool bannerShowing = false;
    std::vector<std::string> calls;
    std::function<void()> pendingClose;
    std::function<void()> pendingReward;
};

// The game-info asset as the policy sees it: counters and the remove-ads flag.
class FakeGameInfo : public engine::DataAsset,
                     public Kestrun::IAdConfig,
                     public Morvik::Advertisement::IRemoveAdsStatus {
public:
    using DataAsset::DataAsset;
    int32_t FullAdsCount() const override { return fullAdsCount; }
    void SetFullAdsCount(int32_t value) override { fullAdsCount = value; }
    int32_t Session() const override { return session; }
    int32_t DayActive() const override { return dayActive; }
    bool Fire_firstRewardCPA() const override { return false; }
    int32_t RewardAdsCount() const override { return rewardAdsCount; }
    void SetRewardAdsCount(int32_t value) override { rewardAdsCount = value; }
    bool IsRemoveAds() const override { return removeAds; }

    // Tests write these fields directly to put a counter just below the value they want to reach.
    int32_t fullAdsCount = 0;
    int32_t rewardAdsCount = 0;
    // Session 1 and day 1 are the values for which the session1_ and day1_ events are sent, so
    // those events appear unless a test changes them.
    int32_t session = 1;
    int32_t dayActive = 1;
    bool removeAds = false;
};

// Remote settings with fixed defaults: a 30 s cool-down between interstitials, and the remove-ads
// offer at the third one.
class FakeRemote : public engine::DataAsset, public Kestrun::IAdRemote {
public:
    using DataAsset::DataAsset;
    float AdInterval() const override { return adInterval; }
    float levelTriggerRemoveAds() const override { return trigger; }

    float adInterval = 30;
    float trigger = 3;
};

// The policy wired as the start-up scene wires it, with a fake ad service registered.
class IAAControllerTest : public AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        Morvik::Advertisement::RegisterAdsTypes();
        max = &platform::MaxClient::InstallFake();
        info = engine::AssetDatabase::Create<FakeGameInfo>("GameInfoDataSO");
        remote = engine::AssetDatabase::Create<FakeRemote>("GameRemoteDataSO");
        // Registration comes before the policy exists, so the policy finds the service in its
        // first frame. The derived fixture skips it to test the wait.
        if (WithService()) IAdService::Register(&service);
        policy = CreatePolicy("IAAController");
        // One frame lets the policy start, so a test body begins with an initialised service.
        Frame();
    }

    virtual bool WithService() const { return true; }

    IAAController* CreatePolicy(const std::string& name) {
        engine::Engine::BeginBuild();
        engine::GameObject* host = engine::GameObject::Create(name);
        // The member is overwritten on each call. After a second policy is created, shield refers
        // to the new host's child and no longer to the first policy's.
        shield = engine::GameObject::Create("LoadingAdsShield", host->transform());
        shield->SetActive(false);
        auto* created = host->AddComponent<IAAController>();
        // The same asset serves as the remove-ads status and as the counter store, so a test
        // changes both through info. The references are set before EndBuild, so the object is
        // completely wired when the build ends.
        created->removeAdSO = info;
        created->adConfigSO = info;
        created->remoteSO = remote;
        created->loadingAdsShield = shield;
        engine::Engine::EndBuild();
        return created;
    }

    // Lets game time pass the not-ready report's quiet start and opens an opportunity of each format.
    static void OpenOpportunities() {
        // Failures are not reported in the first 5 s of game time, so 6 s is enough to get past
        // that. Without the opportunities a report would be dropped even then.
        Frame(6);
        AdTrack::StartOpportunity(EAdFormat::Interstitial);
        AdTrack::StartOpportunity(EAdFormat::RewardedVideo);
    }

    // The "ad_track" show_fail records sent so far, each as its placement.
    std::vector<std::string> NotReadyReports() const {
        std::vector<std::string> placements;
        for (const auto& args : BackendCalls("LogEvent")) {
            bool showFail = false;
            std::string placement;
            for (const std::string& arg : args) {
                if (arg == "action_name=show_fail") showFail = true;
                // The prefix "placement=" is 10 characters long, so "placement=shop" gives "shop".
                if (arg.rfind("placement=", 0) == 0) placement = arg.substr(10);
            }
            // Both conditions are needed: opportunity records are "ad_track" events as well, but
            // they are not failures.
            if (args.at(0) == "ad_track" && showFail) placements.push_back(placement);
        }
        return placements;
    }

    // The events sent by name alone.
    std::vector<std::string> NamedEvents() const {
        std::vector<std::string> names;
        // An event's parameters follow its name in the argument list, so a size of one means no
        // parameters. This keeps the ad_track and revenue records out of the result.
        for (const auto& args : BackendCalls("LogEvent"))
            if (args.size() == 1) names.push_back(args[0]);
        return names;
    }

    std::vector<std::string> Tokens() const {
        std::vector<std::string> tokens;
        // Other operations on the attribution client are skipped, and the first argument of
        // TrackEvent is the token.
        for (const platform::FakeCall& call : fakes.attribution->Calls())
            if (call.operation == "TrackEvent") tokens.push_back(call.args.at(0));
        return tokens;
    }

    void ClearSent() {
        // Both recorders are cleared together, so the checks that follow see only what was sent
        // afterwards.
        fakes.backend->ClearCalls();
        fakes.attribution->ClearCalls();
    }

    static void Impression(EAdFormat format) {
        // The event goes straight onto the bus with only its format set. No advert is requested,
        // so cool-down, shield and service play no part in the counting tests.
        AdImpressionEvent event;
        event.Format = format;
        EventBus<AdImpressionEvent>::Raise(event);
    }

    FakeAdService service;
    platform::FakeMaxClient* max = nullptr;
    FakeGameInfo* info = nullptr;
    FakeRemote* remote = nullptr;
    engine::GameObject* shield = nullptr;
    IAAController* policy = nullptr;
};

// The same fixture with no service registered, for the time before one exists. A test can still
// register it later by hand.
class IAAControllerWithoutServiceTest : public IAAControllerTest {
protected:
    bool WithService() const override { return false; }
};

// ------------------------------------------------------------------ creation

TEST_F(IAAControllerTest, CreationMakesTheOnePolicyTheAnalyticsSinkAndTheRewardedHook) {
    EXPECT_EQ(IAAController::Instance(), policy);
    EXPECT_EQ(Morvik::IFirebaseTracking::Global(), policy);
    EXPECT_EQ(core::RewardedAdsHook::Get(), policy);
    EXPECT_EQ(service.inits, 1);  // the service was registered before the policy started

    // The second policy destroys its own object. A Ref then reads as null, where a plain pointer
    // would be left pointing at a dead object.
    const engine::Ref<IAAController> second = CreatePolicy("SecondController");
    Frame();
    EXPECT_EQ(IAAController::Instance(), policy);
    EXPECT_EQ(second.Get(), nullptr);  // its object destroyed itself
    EXPECT_EQ(core::RewardedAdsHook::Get(), policy);
    EXPECT_EQ(service.inits, 1);

    engine::Object::DestroyImmediate(policy->gameObject());
    EXPECT_EQ(IAAController::Instance(), nullptr);
    EXPECT_EQ(core::RewardedAdsHook::Get(), nullptr);
    // The destroyed policy must have left the event bus, otherwise this impression would still
    // raise the counter in info.
    Impression(EAdFormat::Interstitial);  // no longer counted
    EXPECT_EQ(info->fullAdsCount, 0);
}

TEST_F(IAAControllerWithoutServiceTest, InitialisationWaitsForTheAdServiceAndRunsOnce) {
    Frames(3);
    IAdService::Register(&service);
    // Registering the service does not initialise it. The waiting policy notices it in a later
    // frame, and further frames do not repeat the Init.
    EXPECT_EQ(service.inits, 0);
    Frames(3);
    EXPECT_EQ(service.inits, 1);
}

// ------------------------------------------------------------------ interstitial gate

TEST_F(IAAControllerTest, AnInterstitialWaitsBehindTheShieldThenContinuesBeforeTheShieldComesDown) {
    std::vector<std::string> seen;
    // The shield's state is read inside the continuation, because checking after Close() returns
    // could not show which of the two came first.
    policy->ShowInterstitialAds([&] { seen.push_back(shield->activeSelf() ? "done, shield up" : "done"); },
                                "race_end", false);
    EXPECT_TRUE(shield->activeSelf());
    EXPECT_TRUE(IAAController::IsAdsShowing());
    // The shield wait is 0.5 s. After half of it nothing has been requested, and the second
    // quarter second completes it.
    Frame(0.25);
    EXPECT_TRUE(service.calls.empty());
    Frame(0.25);
    EXPECT_EQ(service.calls, (std::vector<std::string>{"ShowInterstitial race_end"}));
    EXPECT_TRUE(seen.empty());

    // Closing runs the continuation first and lowers the shield afterwards, so whatever the game
    // does next is prepared while the screen is still covered.
    service.Close();
    EXPECT_EQ(seen, (std::vector<std::string>{"done, shield up"}));
    EXPECT_FALSE(shield->activeSelf());
    EXPECT_FALSE(IAAController::IsAdsShowing());  // cleared when the advert is over
}

TEST_F(IAAControllerTest, TheCoolDownRunsInRealSecondsFromTheEndOfTheShieldWaitEvenWithTimeStopped) {
    OpenOpportunities();
    policy->ShowInterstitialAds(nullptr, "race_end", false);
    Frame(0.5);  // shield wait over: the cool-down starts now
    service.Close();
    // With the scale at 0 a cool-down measured in game time would never end. That it does end
    // below proves it counts real seconds.
    engine::Time::SetTimeScale(0);
    ClearSent();

    int continued = 0;
    // 29.5 of the 30 s have passed, so the gate is still closed. The later half second brings it
    // to exactly 30, which is enough.
    Frame(29.5);
    policy->ShowInterstitialAds([&] { ++continued; }, "race_end", false);
    EXPECT_EQ(continued, 1);  // at once, nothing shown, nothing reported
    EXPECT_FALSE(shield->activeSelf());
    EXPECT_EQ(service.calls.size(), 1u);
    EXPECT_TRUE(NotReadyReports().empty());

    Frame(0.5);
    policy->ShowInterstitialAds([&] { ++continued; }, "race_end", false);
    // The count stays at 1 because this request was accepted: its continuation now waits for the
    // advert to close.
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(shield->activeSelf());  // the gate is open again
}

TEST_F(IAAControllerTest, TheShieldWaitFollowsScaledTime) {
    engine::Time::SetTimeScale(0);
    policy->ShowInterstitialAds(nullptr, "p", false);
    // Ten real seconds times a scale of 0 add nothing to the wait.
    Frames(10, 1.0);
    EXPECT_TRUE(service.calls.empty());  // stopped game time never ends the wait
    // At half speed a frame of 0.5 s gives 0.25 s of game time, so two of them are needed for the
    // 0.5 s wait.
    engine::Time::SetTimeScale(0.5f);
    Frame(0.5);
    EXPECT_TRUE(service.calls.empty());
    Frame(0.5);
    EXPECT_EQ(service.calls.size(), 1u);
    EXPECT_TRUE(shield->activeSelf());
}

TEST_F(IAAControllerTest, IgnoringTheIntervalSkipsOnlyTheCoolDown) {
    OpenOpportunities();
    policy->ShowInterstitialAds(nullptr, "first", false);
    Frame(0.5);
    service.Close();

    service.interstitialReady = false;
    int continued = 0;
    // The cool-down from the first advert is still running. The report for "second" proves that
    // the request got past it and failed on readiness, since a request stopped by the cool-down
    // reports nothing.
    policy->ShowInterstitialAds([&] { ++continued; }, "second", true);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(NotReadyReports(), (std::vector<std::string>{"second"}));

    service.interstitialReady = true;
    // The cool-down still runs here, yet the request goes through once the service is ready.
    policy->ShowInterstitialAds([&] { ++continued; }, "third", true);
    Frame(0.5);
    EXPECT_EQ(service.calls.back(), "ShowInterstitial third");
}

TEST_F(IAAControllerTest, ANotReadyInterstitialContinuesAtOnceAndReportsWithoutClosingTheGate) {
    OpenOpportunities();
    service.interstitialReady = false;
    std::vector<std::string> seen;
    // The continuation looks for reports at the moment it runs: "done" means none had been sent
    // yet, "late" would mean the report came first.
    policy->ShowInterstitialAds([&] { seen.push_back(NotReadyReports().empty() ? "done" : "late"); }, "shop",
                                false);
    EXPECT_EQ(seen, (std::vector<std::string>{"done"}));  // the continuation runs before the report
    EXPECT_EQ(NotReadyReports(), (std::vector<std::string>{"shop"}));
    EXPECT_FALSE(shield->activeSelf());
    EXPECT_FALSE(IAAController::IsAdsShowing());

    // Nothing was shown, so no cool-down may have started, and the next request must be accepted
    // without any time passing.
    service.interstitialReady = true;
    policy->ShowInterstitialAds(nullptr, "shop", false);
    EXPECT_TRUE(shield->activeSelf());
}

TEST_F(IAAControllerTest, ASecondCoolDownStartedMidWayLetsTheEarlierOneOpenTheGate) {
    remote->adInterval = 10;
    policy->ShowInterstitialAds(nullptr, "a", false);
    Frame(0.5);
    service.Close();
    // Counted from the start of the first cool-down this is 4 s. The second one begins here, and
    // the next request at 9.5 s is refused.
    Frame(4);
    policy->SetAdsInterval();  // a second routine, ending 14 s after the first started
    Frame(5.5);
    policy->ShowInterstitialAds(nullptr, "b", false);
    EXPECT_FALSE(shield->activeSelf());
    Frame(0.5);  // the first routine ends 10 s after it began
    // At 10 s the first routine opens the gate although the second has 4 s left. A new cool-down
    // does not cancel or extend a running one.
    policy->ShowInterstitialAds(nullptr, "b", false);
    EXPECT_TRUE(shield->activeSelf());
}

TEST_F(IAAControllerTest, ResumingFromAPauseClearsTheShowingFlag) {
    policy->ShowInterstitialAds(nullptr, "a", false);
    engine::Application::NotifyPause(true);
    EXPECT_TRUE(IAAController::IsAdsShowing());
    // The advert was never closed, yet resuming resets the flag. This keeps it from staying set
    // when no close arrives.
    engine::Application::NotifyPause(false);
    EXPECT_FALSE(IAAController::IsAdsShowing());
}

// ------------------------------------------------------------------ rewarded, app-open

TEST_F(IAAControllerTest, ARewardedAdvertRewardsThroughTheServiceAndItsCloseClearsTheShowingFlag) {
    int rewards = 0;
    policy->ShowRewardAds([&] { ++rewards; }, "street_racing_x2");
    EXPECT_EQ(service.calls, (std::vector<std::string>{"ShowRewardedVideo street_racing_x2"}));
    EXPECT_TRUE(IAAController::IsAdsShowing());
    EXPECT_FALSE(shield->activeSelf());  // no shield and no cool-down
    // The reward is paid through the callback handed to the service, while the showing flag waits
    // for the close event.
    service.pendingReward();
    EXPECT_EQ(rewards, 1);

    // Closing a rewarded advert is announced over the bus, since ShowRewardedVideo has a reward
    // callback but none for the close. The policy has to look at the format to tell a banner's
    // event apart.
    AdClosedEvent closed;
    closed.Format = EAdFormat::Banner;
    EventBus<AdClosedEvent>::Raise(closed);
    EXPECT_TRUE(IAAController::IsAdsShowing());  // a banner collapse is not the advert closing
    closed.Format = EAdFormat::RewardedVideo;
    EventBus<AdClosedEvent>::Raise(closed);
    EXPECT_FALSE(IAAController::IsAdsShowing());

    policy->ShowInterstitialAds(nullptr, "p", false);
    EXPECT_TRUE(shield->activeSelf());  // the rewarded advert did not start a cool-down
}

TEST_F(IAAControllerTest, ANotReadyRewardedAdvertShowsTheToastReportsAndDropsTheReward) {
    OpenOpportunities();
    service.rewardedReady = false;
    int rewards = 0;
    policy->ShowRewardAds([&] { ++rewards; }, "garage");
    // The reward callback is dropped, unlike the continuation of an interstitial, which runs even
    // when nothing is shown: a player must not be paid for an advert that was not seen.
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(fakes.toast->CallCount("Show"), 1u);
    EXPECT_EQ(fakes.toast->Calls().back().args, (std::vector<std::string>{"Failed to load Reward Ad!"}));
    EXPECT_EQ(NotReadyReports(), (std::vector<std::string>{"garage"}));
    EXPECT_FALSE(IAAController::IsAdsShowing());
}

TEST_F(IAAControllerTest, TheToastNeedsACurrentActivity) {
    // With no current activity the message is dropped before Show is called.
    fakes.toast->SetFailing("HasCurrentActivity", true);
    policy->Message("hello");
    EXPECT_EQ(fakes.toast->CallCount("Show"), 0u);
}

TEST_F(IAAControllerTest, AppOpenRunsItsCallbackAtOnceAndShowsNothing) {
    int done = 0;
    policy->ShowOpenAds([&] { ++done; }, "app_open");
    // A null callback is accepted here as well.
    policy->ShowOpenAds(nullptr, "app_open");
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(service.calls.empty());
}

TEST_F(IAAControllerWithoutServiceTest, WithoutAnAdServiceEveryRequestIsNotReady) {
    OpenOpportunities();
    int continued = 0;
    int rewards = 0;
    policy->ShowInterstitialAds([&] { ++continued; }, "race_end", false);
    policy->ShowOpenAds([&] { ++continued; }, "app_open");
    // The interstitial above has just been reported, and the limit of one report in 5 s covers
    // every format. Without these 6 s the report for "garage" would be silenced.
    Frame(6);
    policy->ShowRewardAds([&] { ++rewards; }, "garage");
    policy->ShowBanner();
    policy->HideBanner();
    // One continuation comes from the interstitial and one from the app-open request. The latter
    // leaves no report, as the list of placements below shows.
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(fakes.toast->CallCount("Show"), 1u);
    EXPECT_EQ(NotReadyReports(), (std::vector<std::string>{"race_end", "garage"}));
    EXPECT_FALSE(IAAController::IsAdsShowing());
    EXPECT_FALSE(shield->activeSelf());
}

// ------------------------------------------------------------------ impressions

TEST_F(IAAControllerTest, RewardedImpressionsAreCountedWithTheirEventsAndTokens) {
    // The count is the counter's value after the impression, and the events and tokens are what
    // that single impression must send.
    struct Case {
        int32_t count;
        std::vector<std::string> events;
        std::vector<std::string> tokens;
    };
    // The named events stop after 10, and the tokens already stop after 5, so the two limits are
    // tested apart. From 11 on the impression is still counted but sends neither.
    const std::vector<Case> cases = {
        {1, {"session1_rewardads_1", "day1_rewardads_1"}, {"a6vtsq"}},
        {2, {"session1_rewardads_2", "day1_rewardads_2"}, {"x3hujr"}},
        {3, {"session1_rewardads_3", "day1_rewardads_3"}, {"n9gkea"}},
        {4, {"session1_rewardads_4", "day1_rewardads_4"}, {"z2plmc"}},
        {5, {"session1_rewardads_5", "day1_rewardads_5"}, {"e7wbyo"}},
        {6, {"session1_rewardads_6", "day1_rewardads_6"}, {}},
        {10, {"session1_rewardads_10", "day1_rewardads_10"}, {}},
        {11, {}, {}},
        {12, {}, {}},
    };
    for (const Case& c : cases) {
        // Starting one below the wanted value lets a single impression reach it. For count 10 the
        // counter goes from 9 to 10.
        info->rewardAdsCount = c.count - 1;
        // The flag is reset so that finding it true below is the work of this impression and not
        // of an earlier case.
        policy->SetIsViewRewardAds(false);
        ClearSent();
        Impression(EAdFormat::RewardedVideo);
        EXPECT_EQ(info->rewardAdsCount, c.count);
        EXPECT_TRUE(policy->IsViewRewardAds()) << c.count;
        EXPECT_EQ(NamedEvents(), c.events) << c.count;
        EXPECT_EQ(Tokens(), c.tokens) << c.count;
    }
}

TEST_F(IAAControllerTest, InterstitialImpressionsAreCountedWithTheirEventsAndTokens) {
    struct Case {
        int32_t count;
        std::vector<std::string> events;
        std::vector<std::string> tokens;
    };
    // The session and day events end after 10, as for rewarded adverts, but the tokens follow
    // steps of five from 5 to 30. The extra fs_force_ad_success event appears at 5 and 8 and is
    // absent at 1 and 10.
    const std::vector<Case> cases = {
        {1, {"session1_fullads_1", "day1_fullads_1"}, {}},
        {5, {"session1_fullads_5", "day1_fullads_5", "fs_force_ad_success_5"}, {"i8mzwu"}},
        {8, {"session1_fullads_8", "day1_fullads_8", "fs_force_ad_success_8"}, {}},
        {10, {"session1_fullads_10", "day1_fullads_10"}, {"c5qhrp"}},
        {11, {}, {}},
        {15, {}, {"o3kavt"}},
        {20, {}, {"l4rdfk"}},
        {25, {}, {"j6ycrd"}},
        {30, {}, {"y7nesb"}},
        {35, {}, {}},
    };
    for (const Case& c : cases) {
        info->fullAdsCount = c.count - 1;
        ClearSent();
        Impression(EAdFormat::Interstitial);
        EXPECT_EQ(info->fullAdsCount, c.count);
        EXPECT_EQ(NamedEvents(), c.events) << c.count;
        EXPECT_EQ(Tokens(), c.tokens) << c.count;
    }
    // None of the interstitials may set the flag, which belongs to rewarded adverts.
    EXPECT_FALSE(policy->IsViewRewardAds());
}

TEST_F(IAAControllerTest, SessionAndDayEventsNeedTheFirstSessionAndDay) {
    // Day 1 still holds, so the day event is sent without the session event: the two conditions
    // are checked independently.
    info->session = 2;
    Impression(EAdFormat::Interstitial);
    EXPECT_EQ(NamedEvents(), (std::vector<std::string>{"day1_fullads_1"}));
    info->dayActive = 3;
    ClearSent();
    Impression(EAdFormat::RewardedVideo);
    EXPECT_TRUE(NamedEvents().empty());
    // The token depends on the counter alone. This is the first rewarded impression, so it is sent
    // although neither session nor day is the first.
    EXPECT_EQ(Tokens(), (std::vector<std::string>{"a6vtsq"}));
}

TEST_F(IAAControllerTest, BannerAndAppOpenImpressionsAreNotCounted) {
    // Neither format may touch the counters, the flag or the events. Counting a banner would use
    // up the values that trigger the events for full-screen adverts.
    Impression(EAdFormat::Banner);
    Impression(EAdFormat::AppOpen);
    EXPECT_EQ(info->fullAdsCount, 0);
    EXPECT_EQ(info->rewardAdsCount, 0);
    EXPECT_FALSE(policy->IsViewRewardAds());
    EXPECT_TRUE(NamedEvents().empty());
}

TEST_F(IAAControllerTest, TheRegionGateStopsOnlyTheAttributionTokens) {
    DecideRegion("CN");
    // Starting from 4, the next interstitial is the fifth, which sends a token when the region
    // allows it. The first rewarded impression would send one too, so the empty token list is
    // meaningful.
    info->fullAdsCount = 4;
    ClearSent();
    Impression(EAdFormat::Interstitial);
    Impression(EAdFormat::RewardedVideo);
    AdPaidEvent paid;
    // A payment of 0.5 is far above the default threshold and makes the revenue event go out at
    // once, which shows that the backend is not held back by the region.
    paid.Revenue = 0.5;
    EventBus<AdPaidEvent>::Raise(paid);
    EXPECT_TRUE(Tokens().empty());
    EXPECT_EQ(NamedEvents(),
              (std::vector<std::string>{"session1_fullads_5", "day1_fullads_5", "fs_force_ad_success_5",
                                        "session1_rewardads_1", "day1_rewardads_1"}));
    EXPECT_EQ(BackendCalls("LogEvent").back().at(0), "ad_revenue_with_threshold");
}

TEST_F(IAAControllerTest, TheThirdInterstitialOfTheRunForcesTheArmedRemoveAdsOffer) {
    // The offer starts out armed. The third impression, matching the trigger of 3 in FakeRemote,
    // disarms it and marks it for the main menu.
    ASSERT_TRUE(PopupRemoveAdsElement::IsForceShow());
    Impression(EAdFormat::Interstitial);
    Impression(EAdFormat::Interstitial);
    EXPECT_TRUE(PopupRemoveAdsElement::IsForceShow());
    Impression(EAdFormat::Interstitial);
    EXPECT_FALSE(PopupRemoveAdsElement::IsForceShow());
    EXPECT_TRUE(PopupRemoveAdsElement::IsShowInMainMenu());
}

TEST_F(IAAControllerTest, InterstitialsWhileTheOfferIsDisarmedDoNotCountTowardIt) {
    PopupRemoveAdsElement::DisableForceShow();
    // These three would reach the trigger if they counted. After arming, two more change nothing
    // and the third fires, so the count toward the offer starts from zero.
    for (int i = 0; i < 3; ++i) Impression(EAdFormat::Interstitial);
    PopupRemoveAdsElement::SetIsForceShow(true);
    Impression(EAdFormat::Interstitial);
    Impression(EAdFormat::Interstitial);
    EXPECT_TRUE(PopupRemoveAdsElement::IsForceShow());
    EXPECT_FALSE(PopupRemoveAdsElement::IsShowInMainMenu());
    Impression(EAdFormat::Interstitial);
    EXPECT_TRUE(PopupRemoveAdsElement::IsShowInMainMenu());
    // The stored counter holds all six, since it rises whether or not the offer is armed.
    EXPECT_EQ(info->fullAdsCount, 6);
}

// ------------------------------------------------------------------ revenue

TEST_F(IAAControllerTest, RevenueAccumulatesUntilTheDefaultThresholdAndIsThenReported) {
    AdPaidEvent paid;
    paid.Format = EAdFormat::Banner;  // every format counts
    // Two payments make 0.008, which stays in the cache. The third makes 0.012, which passes the
    // threshold and is sent as one sum.
    paid.Revenue = 0.004;
    EventBus<AdPaidEvent>::Raise(paid);
    EventBus<AdPaidEvent>::Raise(paid);
    EXPECT_NEAR(platform::PlayerPrefs::GetFloat("RerizeTroasCache"), 0.008f, 1e-6);
    EXPECT_TRUE(BackendCalls("LogEvent").empty());

    EventBus<AdPaidEvent>::Raise(paid);
    const auto sent = BackendCalls("LogEvent");
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 3u);
    EXPECT_EQ(sent[0][0], "ad_revenue_with_threshold");
    EXPECT_EQ(sent[0][1], "currency=usd");
    // The float cache widened to double: 0.004f three times is the float nearest 0.012.
    EXPECT_EQ(sent[0][2], "value=0.012000000104308128");
    // The fallback of -1 tells a stored zero from a missing key: the cache must be written back as
    // 0 after the report.
    EXPECT_EQ(platform::PlayerPrefs::GetFloat("RerizeTroasCache", -1), 0.0f);
    // The running total is not reset with the cache.
    EXPECT_NEAR(platform::PlayerPrefs::GetFloat("Total_Revenue"), 0.012f, 1e-6);
}

TEST_F(IAAControllerTest, TheStoredThresholdAndCacheCarryOver) {
    // These values are exact in binary, so the checks can use equality. The cache goes from 0.25
    // to 0.375, which is below 0.5, and then to 0.5, which shows that reaching the threshold is
    // enough.
    platform::PlayerPrefs::SetFloat("rerize_Threshold", 0.5f);
    platform::PlayerPrefs::SetFloat("RerizeTroasCache", 0.25f);
    platform::PlayerPrefs::SetFloat("Total_Revenue", 2.0f);
    AdPaidEvent paid;
    paid.Revenue = 0.125;
    EventBus<AdPaidEvent>::Raise(paid);
    EXPECT_TRUE(BackendCalls("LogEvent").empty());
    EXPECT_EQ(platform::PlayerPrefs::GetFloat("RerizeTroasCache"), 0.375f);
    EventBus<AdPaidEvent>::Raise(paid);
    EXPECT_EQ(
        BackendCalls("LogEvent"),
        (std::vector<std::vector<std::string>>{{"ad_revenue_with_threshold", "currency=usd", "value=0.5"}}));
    // The total grows by the two payments, 2.0 + 0.125 + 0.125. The 0.25 that was already in the
    // cache is not added again.
    EXPECT_EQ(platform::PlayerPrefs::GetFloat("Total_Revenue"), 2.25f);
}

// ------------------------------------------------------------------ banner

TEST_F(IAAControllerTest, TheBannerHeightIsTheAdaptiveHeightInPixelsAnnouncedToTheFlow) {
    // Resolution and density must be set before the banner is shown, because the height is worked
    // out during that call.
    engine::Screen::SetResolution(1000, 2000);
    engine::Screen::SetDpi(300);
    max->SetAdaptiveBannerHeight(50);
    policy->ShowBanner();
    EXPECT_EQ(service.calls, (std::vector<std::string>{"ShowBanner"}));
    // 1000 px at 300 dpi is 533.33 dp wide; 50 dp is 93.75 px, truncated.
    ASSERT_EQ(max->CallCount("GetAdaptiveBannerHeight"), 1u);
    // The width passed on is 1000 * 160 / 300, and the returned height is turned back into pixels
    // as 50 * 300 / 160.
    EXPECT_NEAR(std::strtof(max->Calls().back().args.at(0).c_str(), nullptr), 533.333f, 1e-3);
    EXPECT_EQ(Travion::FlowBannerController::CurrentBannerHeight(), 93);

    policy->ShowBanner();  // already showing: nothing, and no new height
    EXPECT_EQ(service.calls.size(), 1u);
    EXPECT_EQ(max->CallCount("GetAdaptiveBannerHeight"), 1u);

    policy->HideBanner();
    EXPECT_EQ(service.calls.back(), "HideBanner");
    // Hiding announces a height of 0, so the screens get back the space kept for the banner.
    EXPECT_EQ(Travion::FlowBannerController::CurrentBannerHeight(), 0);
    policy->HideBanner();  // hidden without any check
    // One show and two hides. The second hide is forwarded although the banner is already gone.
    EXPECT_EQ(service.calls.size(), 3u);
}

TEST_F(IAAControllerTest, NoBannerWhileAdsAreRemoved) {
    // The flag is changed after the policy was created, so it is read at the time of the request.
    // No height is announced either, or the layout would keep an empty strip.
    info->removeAds = true;
    policy->ShowBanner();
    EXPECT_TRUE(service.calls.empty());
    EXPECT_EQ(Travion::FlowBannerController::CurrentBannerHeight(), 0);
}

// ------------------------------------------------------------------ analytics sink

TEST_F(IAAControllerTest, TheSinkForwardsStraightToTheBackend) {
    // The backend records the name first and then each parameter as key=value. The helpers
    // NotReadyReports and NamedEvents rely on this form.
    policy->LogEvent("ad_track", {{"action_name", "click"}});
    policy->SetUserProperty("ad_provider", "max_default");
    EXPECT_EQ(BackendCalls("LogEvent"),
              (std::vector<std::vector<std::string>>{{"ad_track", "action_name=click"}}));
    EXPECT_EQ(BackendCalls("SetUserProperty"),
              (std::vector<std::vector<std::string>>{{"ad_provider", "max_default"}}));
}

}  // namespace
