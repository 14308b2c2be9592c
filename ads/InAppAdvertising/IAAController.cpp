/*
 * Gates and starts full-screen adverts, then turns what the ad SDK reports into saved counts,
 * attribution events and revenue totals. Awake claims the single live slot and resolves the data
 * assets; Start subscribes to the event bus and waits for an ad service to register before
 * initialising it. An interstitial passes the cool-down and readiness checks, then a coroutine
 * raises the shield, waits, restarts the cool-down and shows. Impression, paid and closed events
 * come back separately through the bus.
 */
#include "ads/InAppAdvertising/IAAController.h"

#include <array>
#include <limits>
#include <utility>

#include "ads/Core/Ads/AdStatic.h"
#include "ads/Core/Ads/IAdService.h"
#include "core/Extensions/ToastMessage.h"
#include "engine/core/ResettableState.h"
#include "engine/display/Screen.h"
#include "engine/math/Mathf.h"
#include "flow/ElementScripts/PopupRemoveAdsElement.h"
#include "flow/Runtime/Components/FlowBannerController.h"
#include "platform/Services.h"
#include "platform/adnetwork_a/IMaxClient.h"
#include "platform/adnetwork_a/MaxClient.h"
#include "platform/attribution/IAttributionClient.h"
#include "platform/backend/IBackendClient.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/text/NumberFormat.h"
#include "services/Core/Utility/EventBus/EventBus.h"
#include "services/PerformanceTracker/CheckLocationManager.h"

namespace Kestrun {
namespace {

using Morvik::EventBus;
using Morvik::Advertisement::AdClosedEvent;
using Morvik::Advertisement::AdImpressionEvent;
using Morvik::Advertisement::AdPaidEvent;
using Morvik::Advertisement::AdStatic;
using Morvik::Advertisement::EAdFormat;
using Morvik::Advertisement::IAdService;

constexpr const char* kTotalRevenue = "Total_Revenue";
constexpr const char* kRevenueCache = "RerizeTroasCache";
constexpr const char* kRevenueThreshold = "rerize_Threshold";

struct CountToken {
    int32_t count;
    const char* token;
};
constexpr std::array<CountToken, 6> kForceAdsTokens = {{
    {5, "i8mzwu"},
    {10, "c5qhrp"},
    {15, "o3kavt"},
    {20, "l4rdfk"},
    {25, "j6ycrd"},
    {30, "y7nesb"},
}};
constexpr std::array<CountToken, 5> kRewardAdsTokens = {{
    {1, "a6vtsq"},
    {2, "x3hujr"},
    {3, "n9gkea"},
    {4, "z2plmc"},
    {5, "e7wbyo"},
}};

struct PolicyStatics {
    engine::Ref<IAAController> instance;  // the live policy
    bool isViewRewardAds = false;         // a rewarded advert showed since the flag was last cleared
    bool isAdsShowing = false;            // a full-screen advert is under way
};

PolicyStatics& Statics() {
    return engine::ResettableState<PolicyStatics>();
}

// Sends the token whose count equals this one exactly, with no catching up on skipped counts: from
// the interstitial table, 10 sends the second row's token while 9 and 11 send nothing.
template <size_t N>
void TrackCount(const std::array<CountToken, N>& tokens, int32_t count) {
    if (Tracking::CheckLocationManager::IsLocationChina()) return;
    for (const CountToken& entry : tokens) {
        if (entry.count == count) {
            platform::Services::Attribution().TrackEvent(entry.token);
            return;
        }
    }
}

// A saved count plus one; a count at the top of the range stays there.
int32_t NextCount(int32_t count) {
    // Adding 1 to the largest int32_t would be undefined signed overflow, so 2147483647 comes back
    // unchanged while 41 becomes 42.
    return count < std::numeric_limits<int32_t>::max() ? count + 1 : count;
}

void SendEvent(const std::string& name) {
    platform::Services::Backend().LogEvent(name);
}

// The registered ad service; none (with the SDK's error) when nothing registered.
IAdService* AdService() {
    return IAdService::Global();
}

}  // namespace

IAAController* IAAController::Instance() {
    return Statics().instance.Get();
}

bool IAAController::IsAdsShowing() {
    return Statics().isAdsShowing;
}

void IAAController::SetIsAdsShowing(bool value) {
    Statics().isAdsShowing = value;
}

bool IAAController::IsViewRewardAds() const {
    return Statics().isViewRewardAds;
}

void IAAController::SetIsViewRewardAds(bool value) {
    Statics().isViewRewardAds = value;
}

void IAAController::TrackingForceAds(int32_t fullAdsCount) {
    TrackCount(kForceAdsTokens, fullAdsCount);
}

void IAAController::TrackingRewardAds(int32_t rewardCount) {
    TrackCount(kRewardAdsTokens, rewardCount);
}

// ------------------------------------------------------------------ lifecycle

void IAAController::Awake() {
    // The first controller keeps the slot. A later one destroys its own game object and returns
    // before installing itself as instance, analytics sink or rewarded hook.
    if (Instance()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Statics().instance = this;
    // A cast gives null when the asset does not implement the interface. The users check for that:
    // the impression handlers skip counting, and the remote values fall back to constants.
    removeAd = dynamic_cast<Morvik::Advertisement::IRemoveAdsStatus*>(removeAdSO.Get());
    remote = dynamic_cast<IAdRemote*>(remoteSO.Get());
    config = dynamic_cast<IAdConfig*>(adConfigSO.Get());
    IFirebaseTracking::Register(this);
    engine::Object::DontDestroyOnLoad(gameObject());
    core::RewardedAdsHook::Install(this);
}

void IAAController::Start() {
    // Only the live policy subscribes. A second subscriber would add to the same saved counts and
    // revenue, so each impression would count twice.
    if (Instance() != this) return;
    impressionBinding = std::make_shared<Morvik::EventBinding<AdImpressionEvent>>(
        Morvik::EventBinding<AdImpressionEvent>::Callback::Bind(this,
                                                                &IAAController::OnAdImpressionEventEvent));
    paidBinding = std::make_shared<Morvik::EventBinding<AdPaidEvent>>(
        Morvik::EventBinding<AdPaidEvent>::Callback::Bind(this, &IAAController::OnAdRevenuePaidEvent));
    closedBinding = std::make_shared<Morvik::EventBinding<AdClosedEvent>>(
        Morvik::EventBinding<AdClosedEvent>::Callback::Bind(this, &IAAController::OnAdClosedEvent));
    EventBus<AdImpressionEvent>::Register(impressionBinding);
    EventBus<AdPaidEvent>::Register(paidBinding);
    EventBus<AdClosedEvent>::Register(closedBinding);
    StartCoroutine(IEInitialization());
}

void IAAController::OnDestroy() {
    EventBus<AdImpressionEvent>::Deregister(impressionBinding);
    EventBus<AdPaidEvent>::Deregister(paidBinding);
    EventBus<AdClosedEvent>::Deregister(closedBinding);
    core::RewardedAdsHook::Uninstall(this);
}

void IAAController::OnApplicationPause(bool paused) {
    // Resuming clears the flag even if no close event arrived, so a lost callback does not leave
    // IsAdsShowing true past the next return to the application.
    if (!paused) SetIsAdsShowing(false);
}

engine::Routine IAAController::IEInitialization() {
    // Named, not a temporary in the co_await: g++ 12 mishandles captured temporaries there.
    const std::function<bool()> registered = [] { return IAdService::Exist(); };
    if (!registered()) co_await engine::WaitUntil(registered);
    Initialization();
}

void IAAController::Initialization() {
    if (IAdService* service = AdService()) service->Init();
}

// ------------------------------------------------------------------ requests

void IAAController::ShowInterstitialAds(std::function<void()> actionDone, const std::string& position,
                                        bool ignore_ads_interval) {
    // The cool-down is tested first, so a request inside it raises no failure event. With
    // ignore_ads_interval set, the request must still pass the readiness check below.
    if (!ignore_ads_interval && !doneAdsInterval) {
        if (actionDone) actionDone();
        return;
    }
    IAdService* service = AdService();
    if (!service || !service->IsInterstitialReady()) {
        if (actionDone) actionDone();
        AdStatic::RaiseAdShowFailNotReady(position, EAdFormat::Interstitial);
        return;
    }
    // Closed here rather than after the shield wait, so a second request made during that wait
    // meets a running cool-down. The showing flag covers the same stretch.
    doneAdsInterval = false;
    SetIsAdsShowing(true);
    StartCoroutine(IEAdsBreak(std::move(actionDone), position));
}

// Both parameters are taken by value because the coroutine outlives the call that started it;
// references to the caller's arguments could dangle after the first suspension.
engine::Routine IAAController::IEAdsBreak(std::function<void()> actionDone, std::string position) {
    ShowAdsBreak();
    // The advert is over: the caller goes on first, then the shield comes down.
    std::function<void()> onClose = [self = engine::Ref<IAAController>(this),
                                     actionDone = std::move(actionDone)] {
        SetIsAdsShowing(false);
        if (actionDone) actionDone();
        if (IAAController* policy = self.Get()) policy->InstantHideAdsBreak();
    };
    co_await engine::WaitForSeconds(kAdsBreakWait);
    // The cool-down is timed from the start of the advert, not from its close. With the default 30
    // seconds and a normal time scale, a request at second 0 shows at about 0.5 and the next is
    // allowed from about 30.5.
    SetAdsInterval();
    // The service is looked up again after the wait. If it has gone, onClose runs directly, so
    // flag and shield are still cleared.
    if (IAdService* service = AdService()) {
        service->ShowInterstitial(position, std::move(onClose));
    } else {
        onClose();
    }
}

void IAAController::SetAdsInterval() {
    doneAdsInterval = false;
    StartCoroutine(IEAdsInterval());
}

engine::Routine IAAController::IEAdsInterval() {
    // Counts real time, so a time scale of 0 does not stop the cool-down. The interval is read
    // once here; a later remote change applies from the next cool-down.
    co_await engine::WaitForSecondsRealtime(AdInterval());
    doneAdsInterval = true;
}

void IAAController::ShowRewardAds(std::function<void()> actionDone, const std::string& position) {
    IAdService* service = AdService();
    // Rewarded adverts neither read nor restart the interstitial cool-down. The flag raised here
    // is lowered by OnAdClosedEvent or a resume, since actionDone goes to the service unwrapped.
    if (service && service->IsRewardedVideoReady()) {
        SetIsAdsShowing(true);
        service->ShowRewardedVideo(position, std::move(actionDone));
        return;
    }
    Message("Failed to load Reward Ad!");
    AdStatic::RaiseAdShowFailNotReady(position, EAdFormat::RewardedVideo);
}

void IAAController::ShowOpenAds(std::function<void()> actionDone, const std::string&) {
    if (actionDone) actionDone();
}

void IAAController::ShowBanner() {
    if (const auto* status = removeAd.Get(); status && status->IsRemoveAds()) return;
    IAdService* service = AdService();
    if (!service || service->IsBannerShowing()) return;
    service->ShowBanner();
    // The adaptive height is asked for and returned in dp, so the screen width is converted from
    // pixels first and the answer back to pixels. The height is published before the status that
    // announces the banner.
    const float widthDp = Travion::FlowBannerController::Px2Dp(static_cast<float>(engine::Screen::width()));
    const float heightDp = platform::MaxClient::Get().GetAdaptiveBannerHeight(widthDp);
    const int32_t height = engine::Mathf::ToIntSaturated(Travion::FlowBannerController::Dp2Px(heightDp));
    Travion::FlowBannerController::UpdateBannerHeight(height);
    Travion::FlowBannerController::UpdateBannerStatus(true);
}

void IAAController::HideBanner() {
    if (IAdService* service = AdService()) service->HideBanner();
    Travion::FlowBannerController::UpdateBannerStatus(false);
}

void IAAController::ShowAdsBreak() {
    if (engine::GameObject* shield = loadingAdsShield.Get()) shield->SetActive(true);
}

void IAAController::InstantHideAdsBreak() {
    if (engine::GameObject* shield = loadingAdsShield.Get()) shield->SetActive(false);
}

void IAAController::Message(std::string_view message) {
    core::ToastMessage::Show(message);
}

// ------------------------------------------------------------------ analytics sink

void IAAController::LogEvent(std::string_view name,
                             const std::vector<platform::AnalyticsParameter>& parameters) {
    platform::Services::Backend().LogEvent(name, parameters);
}

void IAAController::SetUserProperty(std::string_view name, std::string_view value) {
    platform::Services::Backend().SetUserProperty(name, value);
}

// ------------------------------------------------------------------ bus handlers

void IAAController::OnAdImpressionEventEvent(const AdImpressionEvent& event) {
    if (event.Format == EAdFormat::RewardedVideo) OnRewardedImpression();
    if (event.Format == EAdFormat::Interstitial) OnInterstitialImpression();
}

void IAAController::OnRewardedImpression() {
    SetIsViewRewardAds(true);
    IAdConfig* counts = config.Get();
    if (!counts) return;
    const int32_t count = NextCount(counts->RewardAdsCount());
    counts->SetRewardAdsCount(count);
    TrackingRewardAds(count);
    if (count > kMaxCountedImpressions) return;
    // A saved 2 becomes 3, which in the first session of the first day sends session1_rewardads_3
    // and day1_rewardads_3. In a second session that day only the day event goes out.
    const std::string suffix = "_rewardads_" + std::to_string(count);
    if (counts->Session() == 1) SendEvent("session" + std::to_string(counts->Session()) + suffix);
    if (counts->DayActive() == 1) SendEvent("day" + std::to_string(counts->DayActive()) + suffix);
}

void IAAController::OnInterstitialImpression() {
    IAdConfig* counts = config.Get();
    if (!counts) return;
    const int32_t count = NextCount(counts->FullAdsCount());
    counts->SetFullAdsCount(count);
    // The offer counter lives in memory and advances only while IsForceShow is true. The equality
    // test opens the offer on one count, not on all later ones: with a trigger of 3, the third
    // counted interstitial opens it and the fourth does not.
    if (Travion::PopupRemoveAdsElement::IsForceShow()) {
        adInterCount = NextCount(adInterCount);
        if (TriggerRemoveAds() == static_cast<float>(adInterCount))
            Travion::PopupRemoveAdsElement::ForceShow();
    }
    // Runs before the limit below, because the token table reaches 30 while the count events stop
    // at 10.
    TrackingForceAds(count);
    if (count > kMaxCountedImpressions) return;
    const std::string suffix = "_fullads_" + std::to_string(count);
    if (counts->Session() == 1) SendEvent("session" + std::to_string(counts->Session()) + suffix);
    if (counts->DayActive() == 1) SendEvent("day" + std::to_string(counts->DayActive()) + suffix);
    if (count == 5) SendEvent("fs_force_ad_success_5");
    if (count == 8) SendEvent("fs_force_ad_success_8");
}

void IAAController::OnAdRevenuePaidEvent(const AdPaidEvent& event) {
    const float revenue = static_cast<float>(event.Revenue);
    platform::PlayerPrefs::SetFloat(kTotalRevenue,
                                    platform::PlayerPrefs::GetFloat(kTotalRevenue, 0) + revenue);
    // Revenue collects here until it reaches the threshold, then goes out as one event with no
    // remainder carried over. With a threshold of 0.01, payments of 0.004 leave 0.004, then 0.008
    // saved; the third makes about 0.012, which is sent whole, and the cache restarts at 0.
    float cache = platform::PlayerPrefs::GetFloat(kRevenueCache, 0) + revenue;
    if (cache >= platform::PlayerPrefs::GetFloat(kRevenueThreshold, kDefaultRevenueThreshold)) {
        platform::Services::Backend().LogEvent(
            "ad_revenue_with_threshold",
            {{"currency", "usd"}, {"value", platform::NumberFormat::Shortest(static_cast<double>(cache))}});
        cache = 0;
    }
    platform::PlayerPrefs::SetFloat(kRevenueCache, cache);
}

void IAAController::OnAdClosedEvent(const AdClosedEvent& event) {
    // Only the two full-screen formats lower the flag; a close event of another format must not
    // end it while an advert is still up.
    if (event.Format == EAdFormat::Interstitial || event.Format == EAdFormat::RewardedVideo)
        SetIsAdsShowing(false);
}

// ------------------------------------------------------------------ remote values

float IAAController::AdInterval() const {
    const IAdRemote* values = remote.Get();
    return values ? values->AdInterval() : kDefaultAdInterval;
}

float IAAController::TriggerRemoveAds() const {
    const IAdRemote* values = remote.Get();
    return values ? values->levelTriggerRemoveAds() : kDefaultTriggerRemoveAds;
}

}  // namespace Kestrun
