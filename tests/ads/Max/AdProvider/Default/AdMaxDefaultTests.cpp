/*
 * Drives the default MAX provider end to end against a fake network client and checks what it
 * loads, shows and reports. The fixture creates the settings asset and an uninitialised provider;
 * a test scripts the answers for an id, calls Start or Init and then advances game time by frames,
 * since the fake answers loads and shows on later frames. Results are read from the fake's call
 * list, the event sink, captured log lines and callback counters. Scripts have to be in place
 * before the load or show they are meant to affect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/Core/Ads/AdEvents.h"
#include "ads/Core/Ads/AdStatic.h"
#include "ads/Core/Ads/AdsTestDevicesProvider.h"
#include "ads/Core/Ads/IAdService.h"
#include "ads/Core/Ads/IAdmobBiddingIdsProvider.h"
#include "ads/Core/Ads/IRemoveAdsStatus.h"
#include "ads/Max/AdProvider/Default/AdConfig_MaxDefault.h"
#include "ads/Max/AdProvider/Default/AdMaxDefault.h"
#include "ads/Max/AdProvider/Default/AdService_MaxDefault.h"
#include "ads/Max/AdProvider/Default/InterstitialDefault.h"
#include "ads/Max/AdUnit/AdUnit.h"
#include "ads/Max/Common/IAdFullScreenShowingState.h"
#include "ads/support/AdsFixture.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "services/Core/Utility/EventBus/EventBinding.h"
#include "services/Core/Utility/EventBus/EventBus.h"

using engine::LogType;
using namespace Morvik::Advertisement;
using namespace Morvik::Advertisement::Max;
using namespace Morvik::Advertisement::Max::Default;

namespace {

// Stands for a player whose adverts are switched off. A test registers it itself: before Start if
// the banner's creation is to be affected, after Start if adverts should already be loaded.
class RemoveAds : public IRemoveAdsStatus {
public:
    bool IsRemoveAds() const override { return true; }
};

// The default provider over the network A fake, with ids from its settings asset.
class AdMaxDefaultTest : public AdsFixture {
protected:
    // Leaves the provider uninitialised, so that a test can still script loads, set its own ids or
    // register a status. The settings asset has to exist by the time Init runs, because the
    // provider takes its empty ids from it.
    void SetUp() override {
        AdsFixture::SetUp();
        auto* config = engine::AssetDatabase::Create<AdConfig_MaxDefault>("AdConfig_MaxDefault");
        // The two platforms get different ids, so an assertion on inter-1 or reward-1 also proves
        // that the Android set was chosen.
        config->android = {"inter-1", "reward-1", "banner-1", "aoa-1"};
        config->ios = {"ios-inter", "ios-reward", "ios-banner", "ios-aoa"};
        provider = std::make_unique<AdMaxDefault>();
    }
    // Undoes SetUp in reverse: the provider goes first, while what the base fixture set up still
    // exists.
    void TearDown() override {
        provider.reset();
        AdsFixture::TearDown();
    }

    // Initialises the provider and runs the frames in which the network starts and the first loads answer.
    void Start() {
        provider->Init();
        Frames(2);
    }

    // Scripts the next loads of an id (fill or not, paying `revenue` USD).
    void ScriptLoads(const std::string& id, std::vector<bool> fills, double revenue = 0.001) {
        // A load of this id uses up the next queued script: {false, false, true} makes two loads
        // fail and the third fill. A revenue of 0.001 USD for one advert is a price of 1 per
        // thousand.
        for (bool fill : fills) max->ScriptLoad(id, {.fill = fill, .revenue = revenue});
    }

    // Game times at which the network was asked to load the interstitial, over `seconds` of frames.
    std::vector<double> InterstitialLoadTimes(double seconds, double step = 0.25) {
        std::vector<double> times;
        // Loads made before the call are left out, so back-to-back calls report separate windows
        // of time.
        size_t seen = max->CallCount("LoadInterstitial");
        // Polls after each frame, so a time is that of the frame in which the load went out, no
        // finer than `step`. Steps of 0.25 add up exactly in binary, which lets tests compare the
        // times with plain equality.
        for (double t = 0; t < seconds; t += step) {
            Frame(step);
            for (size_t now = max->CallCount("LoadInterstitial"); seen < now; ++seen)
                times.push_back(engine::Time::time());
        }
        return times;
    }

    std::unique_ptr<AdMaxDefault> provider;
};

// ------------------------------------------------------------------ initialisation

TEST_F(AdMaxDefaultTest, InitialisationRegistersTheServicesAndStartsTheNetworkWithTheTestDevices) {
    engine::AssetDatabase::Create<AdsTestDevicesProvider>("AdsTestDevicesProvider")->testDevices = {"dev-1",
                                                                                                    "dev-2"};
    provider->Init();
    EXPECT_EQ(AdStatic::CurrentAdProvider(), EAdProvider::MaxDefault);
    EXPECT_EQ(provider->ADUnitData().interstitialId, "inter-1");  // empty ids came from the settings asset
    EXPECT_EQ(IDebuggerInterstitialProvider::Global(), provider.get());
    EXPECT_EQ(IDebuggerRewardProvider::Global(), provider.get());
    EXPECT_TRUE(IAdFullScreenShowingState::Exist());
    EXPECT_TRUE(IAdmobBiddingIdsProvider::Exist());
    ASSERT_EQ(max->CallCount("SetTestDeviceAdvertisingIdentifiers"), 1u);
    // The device ids go out as one comma-joined string and ahead of InitializeSdk, hence the fixed
    // positions 0 and 1 in the call list.
    EXPECT_EQ(max->Calls()[0].args, (std::vector<std::string>{"dev-1,dev-2"}));
    EXPECT_EQ(max->Calls()[1].operation, "InitializeSdk");

    // Before the network is up nothing is ready and nothing is shown.
    EXPECT_FALSE(provider->IsInterstitialReady());
    EXPECT_TRUE(provider->InterstitialIds().empty());
    int closed = 0;
    // A refused show still runs the close callback before it returns, so a caller waiting for the
    // advert to end can carry on.
    EXPECT_FALSE(provider->ShowInterstitial([&] { ++closed; }));
    EXPECT_EQ(closed, 1);

    int initialised = 0;
    // The callback holds a reference to the local counter, so the binding is taken off the bus
    // again before the test ends.
    auto binding = std::make_shared<Morvik::EventBinding<MaxInitializedEvent>>(
        Morvik::EventBinding<MaxInitializedEvent>::NoArgsCallback::Lambda([&] { ++initialised; }));
    Morvik::EventBus<MaxInitializedEvent>::Register(binding);
    engine::ScopedLogCapture log;
    Frame();
    Morvik::EventBus<MaxInitializedEvent>::Deregister(binding);
    EXPECT_EQ(initialised, 1);
    EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] MAX SDK Initialized"));
    EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] Initializing Interstitial"));
    EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] Initializing Banner"));
    EXPECT_EQ(max->CallCount("LoadInterstitial"), 1u);
    EXPECT_EQ(max->CallCount("LoadRewardedAd"), 1u);
    ASSERT_EQ(provider->InterstitialIds().size(), 1u);
    EXPECT_EQ(provider->InterstitialIds()[0]->AdId(), "inter-1");
    EXPECT_EQ(provider->RewardIds()[0]->AdId(), "reward-1");
    // One opportunity is reported per requested load, here for the interstitial and the rewarded
    // unit; the outcome is reported separately when the load answers.
    EXPECT_EQ(sink.Actions(), (std::vector<std::string>{"opportunity", "opportunity"}));

    Frame();
    EXPECT_TRUE(provider->IsInterstitialReady());
    EXPECT_TRUE(provider->IsRewardedVideoReady());
    // A filled load adds sdk_success and then load_success, so the two loads bring the list from
    // two entries to six.
    EXPECT_EQ(sink.Actions(), (std::vector<std::string>{"opportunity", "opportunity", "sdk_success",
                                                        "load_success", "sdk_success", "load_success"}));
}

TEST_F(AdMaxDefaultTest, IdsSetBeforeInitialisationAreKept) {
    // The settings asset still holds inter-1 and banner-1 here, so the test fails if Init
    // overwrites ids that are already set.
    provider->Configure({"own-inter", "own-reward", "own-banner", ""});
    Start();
    EXPECT_EQ(provider->InterstitialIds()[0]->AdId(), "own-inter");
    EXPECT_EQ(provider->BannerId(), "own-banner");
}

TEST_F(AdMaxDefaultTest, TheServiceComponentInitialisesTheProviderWithThePlatformsIdsOnce) {
    // Adding the component is enough to make it the global service, but there is no provider until
    // Init builds one.
    auto* service = engine::GameObject::Create("AdService")->AddComponent<AdService_MaxDefault>();
    ASSERT_EQ(IAdService::Global(), service);
    EXPECT_EQ(service->Provider(), nullptr);
    service->Init();
    IAdProvider* first = service->Provider();
    ASSERT_NE(first, nullptr);
    Frames(2);
    EXPECT_TRUE(service->IsInterstitialReady());
    EXPECT_EQ(dynamic_cast<AdMaxDefault*>(first)->ADUnitData().rewardedVideoId, "reward-1");  // Android ids

    engine::ScopedLogCapture log;
    // A second Init keeps the provider and only logs a warning; the pointer comparison would
    // notice a rebuilt one.
    service->Init();
    EXPECT_EQ(service->Provider(), first);
    EXPECT_TRUE(log->Contains(LogType::Warning, "[Ads] AdService_MaxDefault is already initialized"));
}

// ------------------------------------------------------------------ loading

TEST_F(AdMaxDefaultTest, FailedLoadsRetryAtPowersOfTwoBesideTheMinuteReCheck) {
    // Twelve failures outlast the nine loads of this test, the first one and the eight listed
    // below, so none of them is filled by accident.
    ScriptLoads("inter-1", std::vector<bool>(12, false));
    provider->Init();
    Frame(0.25);  // the network reports it is up: the first load goes out
    const double start = engine::Time::time();
    // The window reaches just past the last retry. The first failure at 0.25 plus 2 s gives 2.25,
    // the next at 2.5 plus 4 s gives 6.5, and the one at 63.5 plus 64 s gives 127.5.
    std::vector<double> times = InterstitialLoadTimes(130);
    for (double& t : times) t -= start;
    // Each failure answers a frame (0.25 s) after its load; retries follow 2, 4, 8, 16, 32, then 64 s
    // later. The re-checks at 60 and 120 s load once more without starting a second retry chain, and
    // their failures count toward the exponent.
    EXPECT_EQ(times, (std::vector<double>{2.25, 6.5, 14.75, 31, 60, 63.25, 120, 127.5}));
}

TEST_F(AdMaxDefaultTest, TheRetryDelayDoublesUpToSixtyFourSeconds) {
    // The delay is 2 to the power of the failure count, with the exponent held at 6: three
    // failures give 8 s, seven still give 64. The entry of 1000 checks that a long run of failures
    // stays capped and does not overflow.
    const std::vector<std::pair<int32_t, float>> cases = {{1, 2},  {2, 4},  {3, 8},  {4, 16},
                                                          {5, 32}, {6, 64}, {7, 64}, {1000, 64}};
    for (const auto& [failures, delay] : cases)
        EXPECT_EQ(InterstitialDefault::RetryDelay(failures), delay) << failures;
}

TEST_F(AdMaxDefaultTest, ASuccessfulLoadResetsTheRetryDelay) {
    // Used in order by the first load, the two retries and the reload after the show.
    ScriptLoads("inter-1", {false, false, true, false});
    provider->Init();
    Frame(0.25);
    std::vector<double> times = InterstitialLoadTimes(8);
    ASSERT_EQ(times.size(), 2u);  // after 2 s and after 4 s more; the second retry loads
    EXPECT_TRUE(provider->IsInterstitialReady());

    provider->ShowInterstitial(nullptr);
    times = InterstitialLoadTimes(1);  // shown, closed, reloaded: that load fails
    ASSERT_EQ(times.size(), 1u);
    const double reload = times[0];
    // Had the two earlier failures still counted, this third one would wait 8 s and the 3 s window
    // would stay empty.
    times = InterstitialLoadTimes(3);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_DOUBLE_EQ(times[0] - reload, 2.25);  // the failure a frame later, then 2 s again
}

TEST_F(AdMaxDefaultTest, OnlyOneLoadIsInFlightPerUnit) {
    // The answer takes 100 s, longer than the minute between re-checks, so a re-check meets a load
    // that is still open.
    max->ScriptLoad("inter-1", {.delay = 100});
    provider->Init();
    Frame(0.25);
    EXPECT_EQ(InterstitialLoadTimes(90, 1).size(), 0u);  // the re-check at 60 s finds the load under way
    EXPECT_FALSE(provider->IsInterstitialReady());
    // Brings the time since the load to about 105 s: past the answer at 100 s, but before the
    // re-check at 120 s.
    Frames(15, 1);
    EXPECT_TRUE(provider->IsInterstitialReady());
    EXPECT_EQ(max->CallCount("LoadInterstitial"), 1u);
}

// ------------------------------------------------------------------ showing

TEST_F(AdMaxDefaultTest, AnInterstitialClosesOnceAndReloads) {
    Start();
    // The show is still accepted, because the display fails only later; a true result from
    // ShowInterstitial means that a show was started, not that an advert appeared.
    max->ScriptShow("inter-1", {.display = false});
    int closed = 0;
    EXPECT_TRUE(provider->ShowInterstitial([&] { ++closed; }));
    Frames(2);  // shown on a later frame, then the display fails
    const std::vector<std::string> actions = sink.Actions();
    // Guards the size() - 2 index, which would wrap around on a shorter list.
    ASSERT_GE(actions.size(), 2u);
    EXPECT_EQ(actions[actions.size() - 2], "show_fail");
    EXPECT_EQ(actions.back(), "opportunity");
    max->Interstitial.OnAdHiddenEvent.Raise("inter-1", AdInfo{});  // and a late hide as well
    EXPECT_EQ(closed, 1);
    // One load at the start and one reload: the late hide causes neither a second close nor a
    // third load.
    EXPECT_EQ(max->CallCount("LoadInterstitial"), 2u);
    Frame();
    EXPECT_TRUE(provider->IsInterstitialReady());
}

TEST_F(AdMaxDefaultTest, AnInterstitialThatIsNotReadyClosesAtOnce) {
    ScriptLoads("inter-1", {false});
    Start();
    engine::ScopedLogCapture log;
    int closed = 0;
    EXPECT_FALSE(provider->ShowInterstitial([&] { ++closed; }));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] Interstitial is not ready"));
}

TEST_F(AdMaxDefaultTest, RemovedAdsRefuseTheInterstitialWithoutTouchingTheNetwork) {
    Start();
    RemoveAds removed;
    // Registered only after Start has loaded the adverts, so the refusal comes from the status and
    // not from a missing advert.
    IRemoveAdsStatus::Register(&removed);
    max->ClearCalls();
    engine::ScopedLogCapture log;
    int closed = 0;
    EXPECT_FALSE(provider->ShowInterstitial([&] { ++closed; }));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(max->Calls().empty());
    EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] Dont show interstitial: Remove ads"));
}

// A rewarded request: which unit serves it by readiness and price.
struct RewardedChoice {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores, as GoogleTest demands.
    const char* name;
    bool rewardedReady;
    // USD for a single advert; it matters only when the load fills, and the rows without a fill
    // leave it at 0.
    double rewardedRevenue;
    bool interstitialReady;
    double interstitialRevenue;
    const char* shown;  // "rewarded", "interstitial" or "none"
};

class RewardedChoiceTest : public AdMaxDefaultTest, public ::testing::WithParamInterface<RewardedChoice> {};

TEST_P(RewardedChoiceTest, TheBestPayingReadyUnitServesTheRewardAndTiesKeepTheRewarded) {
    const RewardedChoice& c = GetParam();
    ScriptLoads("reward-1", {c.rewardedReady}, c.rewardedRevenue);
    ScriptLoads("inter-1", {c.interstitialReady}, c.interstitialRevenue);
    Start();
    max->ClearCalls();
    engine::ScopedLogCapture log;
    int rewards = 0;
    provider->ShowRewardedVideo([&] { ++rewards; });
    // Three frames cover the show, the display and the close; stopping before the close would
    // leave an interstitial's reward still outstanding.
    Frames(3);
    const std::string shown = max->CallCount("ShowRewardedAd")     ? "rewarded"
                              : max->CallCount("ShowInterstitial") ? "interstitial"
                                                                   : "none";
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(rewards, shown == "none" ? 0 : 1);  // an interstitial rewards when it closes
    // With neither unit ready the reward callback stays silent and only the log tells, whereas
    // ShowInterstitial runs its close callback on a refusal too.
    EXPECT_EQ(log->Contains(LogType::Log, "[Ads] Rewarded video is not ready"), shown == "none");
}

// The interstitial has to pay strictly more to take over: 0.006 against 0.005 wins, 0.005 against
// 0.005 does not. Readiness comes before price, so a unit without an advert drops out.
INSTANTIATE_TEST_SUITE_P(
    AdMaxDefault, RewardedChoiceTest,
    ::testing::Values(RewardedChoice{"Tie", true, 0.005, true, 0.005, "rewarded"},
                      RewardedChoice{"InterstitialPaysMore", true, 0.005, true, 0.006, "interstitial"},
                      RewardedChoice{"RewardedPaysMore", true, 0.006, true, 0.005, "rewarded"},
                      RewardedChoice{"OnlyInterstitial", false, 0, true, 0.001, "interstitial"},
                      RewardedChoice{"OnlyRewarded", true, 0.001, false, 0, "rewarded"},
                      RewardedChoice{"Nothing", false, 0, false, 0, "none"}),
    [](const ::testing::TestParamInfo<RewardedChoice>& info) { return std::string(info.param.name); });

TEST_F(AdMaxDefaultTest, AnInterstitialStandingInForARewardRewardsAlsoWhenItFailsToDisplay) {
    ScriptLoads("reward-1", {false});
    Start();
    // Only the interstitial holds an advert, and its display fails. The reward hangs on the close
    // callback, which a failed display runs as well.
    max->ScriptShow("inter-1", {.display = false});
    int rewards = 0;
    provider->ShowRewardedVideo([&] { ++rewards; });
    Frames(2);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdMaxDefaultTest, ARewardedAdvertRewardsOnlyWhenGrantedAndReloadsAfterClosing) {
    Start();
    // The advert is shown and closed but the network grants nothing; closing alone must not
    // reward, unlike with an interstitial that serves a reward request.
    max->ScriptShow("reward-1", {.reward = false});
    int rewards = 0;
    provider->ShowRewardedVideo([&] { ++rewards; });
    Frames(3);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(max->CallCount("LoadRewardedAd"), 2u);
}

// ------------------------------------------------------------------ banner

TEST_F(AdMaxDefaultTest, TheBannerIsCreatedHiddenAndShownOrHiddenOnlyOnChange) {
    Start();
    EXPECT_EQ(max->CallCount("CreateBanner"), 1u);
    // The order is part of the check: create, set the adaptive parameter, then hide, so that the
    // banner stays out of sight until ShowBanner.
    const std::vector<platform::FakeCall> expectedStart = {
        {"CreateBanner", {"banner-1", "BottomCenter"}},
        {"SetBannerExtraParameter", {"banner-1", "adaptive_banner", "true"}},
        {"HideBanner", {"banner-1"}},  // reaches the network although no state was set yet
    };
    std::vector<platform::FakeCall> bannerCalls;
    // Start-up and full-screen loads share the call list, so only operations with Banner in their
    // name are compared.
    for (const platform::FakeCall& call : max->Calls())
        if (call.operation.find("Banner") != std::string::npos) bannerCalls.push_back(call);
    EXPECT_EQ(bannerCalls, expectedStart);
    EXPECT_FALSE(provider->IsBannerShowing());

    // From here the provider goes by its remembered state: hiding a hidden banner and the second
    // of two shows do not reach the network.
    max->ClearCalls();
    provider->HideBanner();
    EXPECT_EQ(max->CallCount("HideBanner"), 0u);
    provider->ShowBanner();
    provider->ShowBanner();
    EXPECT_EQ(max->CallCount("ShowBanner"), 1u);
    EXPECT_TRUE(provider->IsBannerShowing());
    // Destroying also clears the remembered state, so the provider no longer reports a visible
    // banner.
    provider->DestroyBanner();
    EXPECT_EQ(max->CallCount("DestroyBanner"), 1u);
    EXPECT_FALSE(provider->IsBannerShowing());
}

TEST_F(AdMaxDefaultTest, WithAdsRemovedAtStartNoBannerIsEverCreated) {
    RemoveAds removed;
    // Has to come before Start, because the banner is created when the network reports that it is
    // up.
    IRemoveAdsStatus::Register(&removed);
    engine::ScopedLogCapture log;
    Start();
    provider->ShowBanner();
    EXPECT_EQ(max->CallCount("CreateBanner"), 0u);
    EXPECT_EQ(max->CallCount("ShowBanner"), 0u);
    EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] Dont init banner: Remove ads"));
    EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] Dont show banner: Remove ads"));
    EXPECT_FALSE(log->Contains(LogType::Log, "[Ads] Showing Banner"));
}

}  // namespace
