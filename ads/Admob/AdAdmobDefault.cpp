/*
 * Drives network B's client from consent to revenue reports. Init gathers consent and InitAdmob
 * starts the client once; when that finishes, OnAdsInitialized loads the banner and asks for
 * buffered interstitial and rewarded adverts. A show polls one advert from the buffer, stores it
 * with its response info and the caller's callback, subscribes to its events and then displays it.
 * Those handlers raise bus events, write tracking records and start the format's next opportunity.
 * Callbacks that touch the provider check a weak life token first, since they can arrive after it
 * is gone.
 */
#include "ads/Admob/AdAdmobDefault.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "ads/Core/Ads/AdEvents.h"
#include "ads/Core/Ads/AdStatic.h"
#include "ads/Core/Ads/AdsTestDevicesProvider.h"
#include "ads/Core/Ads/Tracking/AdTrack.h"
#include "ads/Core/Ads/Tracking/TrackingScript_AdTrack.h"
#include "engine/core/ResettableState.h"
#include "engine/log/Debug.h"
#include "platform/Services.h"
#include "platform/adnetwork_b/AdmobClient.h"
#include "platform/adnetwork_b/IAdmobClient.h"
#include "platform/attribution/IAttributionClient.h"
#include "platform/backend/IBackendClient.h"
#include "platform/text/NumberFormat.h"
#include "services/Core/Tracking/RemoteValue.h"
#include "services/Core/Utility/Debugger/AdDebugger.h"
#include "services/Core/Utility/EventBus/EventBus.h"

namespace Morvik::Advertisement::Admob {
namespace {

using platform::AdmobAdFormat;

platform::IAdmobClient& Client() {
    return platform::AdmobClient::Get();
}

// The adapter entry is optional; without one the source name is empty, and reports go out with an
// empty network.
std::string SourceName(const platform::AdmobResponseInfo& info) {
    return info.loadedAdapterResponseInfo ? info.loadedAdapterResponseInfo->adSourceName : std::string();
}

// Returns a pointer into AdTrack's own map, or null when the format has no entry. Read it at once:
// starting or ending an opportunity may change the map underneath.
const OptData* Open(EAdFormat format) {
    const auto it = AdTrack::OptMap().find(format);
    return it == AdTrack::OptMap().end() ? nullptr : &it->second;
}

// An "ad_track" record of this network with the advert information; `info` adds the serving network.
TrackingScript_AdTrack Record(ACTION_NAME action, EAdFormat format, const std::string& adUnitId,
                              const platform::AdmobResponseInfo* info) {
    TrackingScript_AdTrack record;
    record.action_name = action;
    // The position is read when the record is made, so a click or close carries the position
    // current at that moment, not the one at load time.
    record.AddAdInfo(format, adUnitId, AdStatic::GetAdsPosition(), EAdPlatform::Admob,
                     info ? SourceName(*info) : std::string());
    return record;
}

// "load_success" and "show_success": only while an opportunity of the format is open.
void TrackWithOpportunity(ACTION_NAME action, EAdFormat format, const std::string& adUnitId,
                          const platform::AdmobResponseInfo* info) {
    const OptData* opportunity = Open(format);
    if (!opportunity) return;
    TrackingScript_AdTrack record = Record(action, format, adUnitId, info);
    record.opportunity_id = opportunity->ID;
    record.Track();
}

// "show_end" and "click": always, without an opportunity id.
void TrackWithoutOpportunity(ACTION_NAME action, EAdFormat format, const std::string& adUnitId,
                             const platform::AdmobResponseInfo& info) {
    Record(action, format, adUnitId, &info).Track();
}

// Built by hand instead of through Record: a failed show reports the network's error message, with
// no position or serving network. Like the success records, it is skipped when no opportunity is
// open.
void TrackShowFail(EAdFormat format, const std::string& adUnitId, const platform::AdmobError& error) {
    const OptData* opportunity = Open(format);
    if (!opportunity) return;
    TrackingScript_AdTrack record;
    record.action_name = ACTION_NAME::show_fail;
    record.opportunity_id = opportunity->ID;
    record.ad_unit_id = adUnitId;
    record.ad_format = format;
    record.network_error_info = error.message;
    record.Track();
}

// For events that need nothing but a format; the event type must have a Format field.
template <class Event>
void RaiseFormatEvent(EAdFormat format) {
    Event event;
    event.Format = format;
    EventBus<Event>::Raise(std::move(event));
}

// Raised after a failed show as well as after a close, so listeners waiting for the end of an
// advert hear of it either way.
void RaiseClosed(EAdFormat format, const std::string& adUnitId) {
    AdClosedEvent event;
    event.AdUnit = adUnitId;
    event.Format = format;
    EventBus<AdClosedEvent>::Raise(std::move(event));
}

// Runs a one-shot callback, cleared first.
void RunOnce(std::function<void()>& callback) {
    // Emptying the member before the call matters when the callback starts another show: that show
    // stores its own callback in the same member, and clearing afterwards would erase it.
    std::function<void()> run = std::exchange(callback, nullptr);
    if (run) run();
}

// Lives outside the provider because the client is one per process, while providers are objects
// that can come and go.
struct AdmobInitialization {
    std::optional<bool> isInitialized;  // none before the start, false while starting, true once started
};

}  // namespace

AdAdmobDefault::AdAdmobDefault() = default;
AdAdmobDefault::~AdAdmobDefault() = default;

std::optional<bool>& AdAdmobDefault::_isInitialized() {
    return engine::ResettableState<AdmobInitialization>().isInitialized;
}

// Call before Init: with consent from an earlier run Init starts the client straight away, and the
// preload and banner steps then read these ids.
void AdAdmobDefault::Configure(const AdUnitData& data) {
    _interstitialId = data.interstitialId;
    _rewardedVideoId = data.rewardedVideoId;
    _bannerId = data.bannerId;
    _appOpenAdId = data.aoaId;
}

// ------------------------------------------------------------------ initialisation

void AdAdmobDefault::Init() {
    AdDebugger::Log("Initializing Admob...");
    AdStatic::SetAdProvider(EAdProvider::Admob);
    IAdFullScreenShowingState::Register(this);
    platform::IAdmobClient& client = Client();
    client.SetiOSAppPauseOnBackground(true);
    // The handlers below change plain members without a lock, so the advert events have to come in
    // on the main thread.
    client.RaiseAdEventsOnMainThread(true);
    _consentController = std::make_unique<GoogleMobileAdsConsentController>();

    // Consent given in an earlier run: start at once; the consent step below then finds it started.
    if (_consentController->CanRequestAds()) InitAdmob();

    engine::Debug::Log("Google Mobile Ads gathering consent.");
    // Runs even when the client was started just above, so that the consent information is
    // refreshed on each launch.
    _consentController->GatherConsent([this, alive = m_Life.Weak()](
                                          const std::optional<std::string>& error) {
        if (!alive) return;
        if (error) {
            // Logged only: the client starts all the same.
            engine::Debug::LogError("Failed to gather consent with error: " + *error);
        } else {
            engine::Debug::Log("Google Mobile Ads consent updated: " +
                               std::string(platform::AdmobConsentStatusName(Client().ConsentStatus())));
        }
        InitAdmob();
    });
}

void AdAdmobDefault::InitAdmob() {
    // Tests for a value, not for true: a start still in progress counts too. With earlier consent,
    // the first call sets false and the call after gathering consent returns here.
    if (_isInitialized().has_value()) return;
    _isInitialized() = false;
    platform::IAdmobClient& client = Client();
    // The test devices are set before Initialize so that they are in force for the first advert
    // requests.
    client.SetRequestConfiguration({AdsTestDevicesProvider::TestDevices()});
    client.Initialize([this, alive = m_Life.Weak()](const platform::AdmobInitializationStatus& status) {
        // Adapter states are only logged; one that is not ready does not hold up the others or the
        // start.
        for (const platform::AdmobAdapterStatus& adapter : status) {
            if (adapter.initializationState == platform::AdmobAdapterState::NotReady)
                engine::Debug::Log("Adapter: " + adapter.name + " not ready.");
            else
                engine::Debug::Log("Adapter: " + adapter.name + " is initialized.");
        }
        // Queued for the client's update step instead of run inside this callback. The life token
        // is checked when the queued work runs, because the provider may go away in between.
        Client().ExecuteInUpdate([this, alive] {
            if (alive) OnAdsInitialized();
        });
        // The flag and the event belong to the process and not to this provider, so they need no
        // life check.
        _isInitialized() = true;
        EventBus<AdmobInitializedEvent>::Raise(AdmobInitializedEvent{});
    });
}

void AdAdmobDefault::OnAdsInitialized() {
    AdDebugger::Log("Google Mobile Ads SDK initialized.");
    InitBanner();
    PreLoad();
}

// ------------------------------------------------------------------ preloading

void AdAdmobDefault::PreLoad() {
    AdDebugger::Log("Preloading ads...");
    // Each entry holds format, ad unit and buffer size. Remote configuration can change the size
    // per format: a value of 3 asks for 3 adverts, and no value gives kDefaultBufferSize, 5.
    const std::vector<platform::AdmobPreloadConfiguration> configurations = {
        {AdmobAdFormat::Interstitial, _interstitialId,
         RemoteValue::Int(kInterstitialBufferKey).value_or(kDefaultBufferSize)},
        {AdmobAdFormat::Rewarded, _rewardedVideoId,
         RemoteValue::Int(kRewardedBufferKey).value_or(kDefaultBufferSize)},
    };
    const engine::Ref<AdAdmobDefault> alive = m_Life.Weak();
    Client().Preload(
        configurations,
        [this, alive](const platform::AdmobPreloadConfiguration& configuration) {
            if (alive) OnAdAvailable(configuration);
        },
        [](const platform::AdmobPreloadConfiguration& configuration) {
            // Nothing is stored about an empty buffer, as readiness is asked of the client each
            // time.
            AdDebugger::Log(fmt::format("Preload ad for configuration {} is exhausted.",
                                        platform::AdmobAdFormatName(configuration.format)));
        });
    // The load and show records are written only while an opportunity is open, so both formats get
    // one as soon as loading begins.
    AdTrack::StartOpportunity(EAdFormat::Interstitial);
    AdTrack::StartOpportunity(EAdFormat::RewardedVideo);
}

void AdAdmobDefault::OnAdAvailable(const platform::AdmobPreloadConfiguration& configuration) {
    AdDebugger::Log(fmt::format("Preload ad for configuration {} is available.",
                                platform::AdmobAdFormatName(configuration.format)));
    // Interstitial and rewarded share the tail below the switch, which raises the loaded event and
    // updates the funnel. A banner leaves early, since it is loaded through its own view.
    EAdFormat format = EAdFormat::None;
    switch (configuration.format) {
        case AdmobAdFormat::Interstitial:
            format = EAdFormat::Interstitial;
            break;
        case AdmobAdFormat::Rewarded:
            format = EAdFormat::RewardedVideo;
            break;
        case AdmobAdFormat::AppOpen: {
            AdLoadedEvent event;
            event.AdUnit = configuration.adUnitId;
            event.Format = EAdFormat::AppOpen;
            EventBus<AdLoadedEvent>::Raise(std::move(event));
            return;
        }
        case AdmobAdFormat::Banner:
            return;
    }
    AdLoadedEvent event;
    event.AdUnit = configuration.adUnitId;
    event.Format = format;
    EventBus<AdLoadedEvent>::Raise(std::move(event));
    AdTrack::OpportunitySuccess(format);
    // No response info yet: the advert is still in the client's buffer, and the serving network is
    // read only once a show polls it.
    TrackWithOpportunity(ACTION_NAME::load_success, format, configuration.adUnitId, nullptr);
}

// ------------------------------------------------------------------ interstitial

bool AdAdmobDefault::IsInterstitialReady() const {
    // Asks the client afresh instead of keeping a flag, so an advert that was polled or has left
    // the buffer is not counted.
    return Client().IsInterstitialAdAvailable(_interstitialId);
}

// True means that Show was called, not that the advert appeared: a later display failure comes
// through the failed handler, which also runs `onClose`. On false, `onClose` has already run
// before the return.
bool AdAdmobDefault::ShowInterstitial(std::function<void()> onClose) {
    platform::IAdmobClient& client = Client();
    if (!client.IsInterstitialAdAvailable(_interstitialId)) {
        AdDebugger::LogWarning("Interstitial ad is not ready.");
        if (onClose) onClose();
        return false;
    }
    // Polling takes the advert out of the buffer, and it can still come back null after the
    // availability check, so both results are tested.
    std::shared_ptr<platform::AdmobAd> ad = client.PollInterstitialAd(_interstitialId);
    if (!ad) {
        AdDebugger::LogWarning("No interstitial ad available to show.");
        if (onClose) onClose();
        return false;
    }
    // Held for the length of the show; its address also tells the handlers whether an event
    // belongs to the current show.
    _interstitialAd = ad;
    _interstitialResponseInfo = ad->GetResponseInfo();
    AdDebugger::Log("Calling ShowInterstitial for Admob");
    // The callback is stored and the handlers attached before Show, so an event raised during that
    // call already finds them.
    _onInterstitialClosed = std::move(onClose);
    SubscribeInterstitial(ad);
    ad->Show();
    return true;
}

void AdAdmobDefault::SubscribeInterstitial(const std::shared_ptr<platform::AdmobAd>& ad) {
    const engine::Ref<AdAdmobDefault> alive = m_Life.Weak();
    // A raw pointer, used only for comparison and never dereferenced. Capturing the shared pointer
    // would let the advert own itself through its handlers, and it would never be freed.
    const platform::AdmobAd* shown = ad.get();
    ad->OnAdPaid.Add([this, alive](const platform::AdmobAdValue& value) {
        if (!alive) return;
        ReportRevenue(value.value, EAdFormat::Interstitial, _interstitialId, SourceName(_interstitialResponseInfo));
    });
    ad->OnAdClicked.Add([this, alive] {
        if (!alive) return;
        RaiseFormatEvent<AdClickEvent>(EAdFormat::Interstitial);
        TrackWithoutOpportunity(ACTION_NAME::click, EAdFormat::Interstitial, _interstitialId,
                                _interstitialResponseInfo);
    });
    ad->OnAdFullScreenContentOpened.Add([this, alive] {
        if (!alive) return;
        OnFullScreenOpened(EAdFormat::Interstitial, _interstitialId, _interstitialResponseInfo);
        // OnFullScreenOpened has just started the next opportunity. If the buffer already holds
        // another advert, that opportunity is met at once, without waiting for a new availability
        // callback.
        if (Client().IsInterstitialAdAvailable(_interstitialId)) AdTrack::OpportunitySuccess(EAdFormat::Interstitial);
    });
    ad->OnAdFullScreenContentClosed.Add([this, alive, shown] {
        if (!alive) return;
        // Cleared before the caller's callback runs, so IsShowing is already false for code that
        // resumes the game or checks it there.
        _isFullScreenAdShowing = false;
        // A late event of an earlier advert must not use up the callback of the show that replaced
        // it.
        if (_interstitialAd.get() == shown) RunOnce(_onInterstitialClosed);
        TrackWithoutOpportunity(ACTION_NAME::show_end, EAdFormat::Interstitial, _interstitialId,
                                _interstitialResponseInfo);
        RaiseClosed(EAdFormat::Interstitial, _interstitialId);
    });
    ad->OnAdFullScreenContentFailed.Add([this, alive, shown](const platform::AdmobError& error) {
        if (!alive) return;
        // Over like a closed advert: the close callback runs once and is cleared.
        if (_interstitialAd.get() == shown) RunOnce(_onInterstitialClosed);
        OnFullScreenFailed(EAdFormat::Interstitial, _interstitialId, error);
    });
}

// ------------------------------------------------------------------ rewarded

bool AdAdmobDefault::IsRewardedVideoReady() const {
    return Client().IsRewardedAdAvailable(_rewardedVideoId);
}

// Nothing is reported back when no advert can be shown: `onReceive` is neither called nor kept, so
// callers should ask IsRewardedVideoReady first.
void AdAdmobDefault::ShowRewardedVideo(std::function<void()> onReceive) {
    platform::IAdmobClient& client = Client();
    if (!client.IsRewardedAdAvailable(_rewardedVideoId)) {
        AdDebugger::LogWarning("Rewarded video ad is not ready.");
        return;
    }
    std::shared_ptr<platform::AdmobAd> ad = client.PollRewardedAd(_rewardedVideoId);
    if (!ad) {
        AdDebugger::LogWarning("No rewarded video ad available to show.");
        return;
    }
    _rewardedAd = ad;
    _rewardedResponseInfo = ad->GetResponseInfo();
    // Replaces whatever an earlier show left behind, such as the callback of an advert closed
    // without a reward.
    _onRewardedClaimed = std::move(onReceive);
    AdDebugger::Log("Calling ShowRewardedVideo for Admob");
    SubscribeRewarded(ad);
    const platform::AdmobAd* shown = ad.get();
    // The reward comes through this handler, apart from the opened and closed events. The amount
    // and type are only logged; what the player receives is up to the caller's callback.
    ad->Show([this, alive = m_Life.Weak(), shown](const platform::AdmobReward& reward) {
        if (!alive) return;
        AdDebugger::Log(fmt::format("User rewarded with {} {}", platform::NumberFormat::Shortest(reward.amount),
                                    reward.type));
        // Ignores a reward from an advert that is no longer the current one, and RunOnce keeps a
        // repeated reward from paying out twice.
        if (_rewardedAd.get() == shown) RunOnce(_onRewardedClaimed);
    });
}

void AdAdmobDefault::SubscribeRewarded(const std::shared_ptr<platform::AdmobAd>& ad) {
    const engine::Ref<AdAdmobDefault> alive = m_Life.Weak();
    const platform::AdmobAd* shown = ad.get();
    ad->OnAdPaid.Add([this, alive](const platform::AdmobAdValue& value) {
        if (!alive) return;
        ReportRevenue(value.value, EAdFormat::RewardedVideo, _rewardedVideoId, SourceName(_rewardedResponseInfo));
    });
    ad->OnAdClicked.Add([this, alive] {
        if (!alive) return;
        RaiseFormatEvent<AdClickEvent>(EAdFormat::RewardedVideo);
        TrackWithoutOpportunity(ACTION_NAME::click, EAdFormat::RewardedVideo, _rewardedVideoId,
                                _rewardedResponseInfo);
    });
    ad->OnAdFullScreenContentOpened.Add([this, alive] {
        if (!alive) return;
        OnFullScreenOpened(EAdFormat::RewardedVideo, _rewardedVideoId, _rewardedResponseInfo);
        if (Client().IsRewardedAdAvailable(_rewardedVideoId)) AdTrack::OpportunitySuccess(EAdFormat::RewardedVideo);
    });
    // Closing neither runs nor drops the reward callback, as a close alone does not say whether
    // the reward was earned. The reward handler runs it, and a failure or the next show discards
    // it.
    ad->OnAdFullScreenContentClosed.Add([this, alive] {
        if (!alive) return;
        _isFullScreenAdShowing = false;
        TrackWithoutOpportunity(ACTION_NAME::show_end, EAdFormat::RewardedVideo, _rewardedVideoId,
                                _rewardedResponseInfo);
        RaiseClosed(EAdFormat::RewardedVideo, _rewardedVideoId);
    });
    ad->OnAdFullScreenContentFailed.Add([this, alive, shown](const platform::AdmobError& error) {
        if (!alive) return;
        // No reward for an advert that never showed; the stale callback is dropped.
        if (_rewardedAd.get() == shown) _onRewardedClaimed = nullptr;
        OnFullScreenFailed(EAdFormat::RewardedVideo, _rewardedVideoId, error);
    });
}

// ------------------------------------------------------------------ shared steps

void AdAdmobDefault::OnFullScreenOpened(EAdFormat format, const std::string& adUnitId,
                                        const platform::AdmobResponseInfo& responseInfo) {
    AdImpressionEvent impression;
    impression.AdUnit = adUnitId;
    impression.Format = format;
    impression.Position = AdStatic::GetAdsPosition();
    EventBus<AdImpressionEvent>::Raise(std::move(impression));
    // Full-screen state follows the opened event and not the call to Show, so an advert that fails
    // to display never sets it.
    _isFullScreenAdShowing = true;
    // Must come before StartOpportunity: show_success has to carry the id of the opportunity that
    // led to this advert, not of the next one.
    TrackWithOpportunity(ACTION_NAME::show_success, format, adUnitId, &responseInfo);
    AdTrack::StartOpportunity(format);
}

// Tracks first, so that show_fail takes the id of the failed opportunity, and then starts the
// next. The closed event goes last: a listener that asks for another advert right away finds the
// new opportunity in place.
void AdAdmobDefault::OnFullScreenFailed(EAdFormat format, const std::string& adUnitId,
                                        const platform::AdmobError& error) {
    TrackShowFail(format, adUnitId, error);
    AdTrack::StartOpportunity(format);
    RaiseClosed(format, adUnitId);
}

// ------------------------------------------------------------------ banner

void AdAdmobDefault::InitBanner() {
    // The settings reach the client in CreateBannerView, so they are filled in before it. Without
    // a remote value the refresh interval is 5 seconds.
    _configuration.adsBufferSize = kBannerAdsBufferSize;
    _configuration.defaultRefreshInterval = RemoteValue::Int(kBannerRefreshKey).value_or(kDefaultBannerRefresh);
    if (!_bannerView) CreateBannerView();
    AdDebugger::Log("Loading banner ad.");
    // Loads while the view is still hidden, so a later ShowBanner can have content ready.
    _bannerView->LoadAd(platform::AdmobAdRequest{});
}

// Destroys a previous view first, so that two banners never sit on the screen together.
void AdAdmobDefault::CreateBannerView() {
    AdDebugger::Log("Creating banner view");
    if (_bannerView) DestroyBanner();
    _bannerView = Client().CreateBannerView(
        _bannerId, platform::AdmobAdSize::PortraitAnchoredAdaptive(platform::AdmobAdSize::FullWidth),
        platform::AdmobAdPosition::Bottom, _configuration);
    const engine::Ref<AdAdmobDefault> alive = m_Life.Weak();
    // For a banner, full-screen content is what opens after a tap; IsShowing then reports it like
    // any other advert covering the game.
    _bannerView->OnAdFullScreenContentOpened.Add([this, alive] {
        if (alive) _isFullScreenAdShowing = true;
    });
    _bannerView->OnAdFullScreenContentClosed.Add([this, alive] {
        if (alive) _isFullScreenAdShowing = false;
    });
    _bannerView->OnAdClicked.Add([alive] {
        if (alive) RaiseFormatEvent<AdClickEvent>(EAdFormat::Banner);
    });
    _bannerView->OnAdPaid.Add([this, alive](const platform::AdmobAdValue& value) {
        // No response info is kept for the banner, so its revenue goes out with an empty network
        // name.
        if (alive) ReportRevenue(value.value, EAdFormat::Banner, _bannerId, "");
    });
    // A new view starts hidden, and the flag is set to match; ShowBanner makes it visible.
    _bannerView->Hide();
    m_IsBannerShowing = false;
}

// Before the view exists the call does nothing and is not remembered, so it has to be repeated
// once the banner has been created.
void AdAdmobDefault::ShowBanner() {
    if (!_bannerView) return;
    _bannerView->Show();
    m_IsBannerShowing = true;
}

void AdAdmobDefault::HideBanner() {
    if (_bannerView) _bannerView->Hide();
    m_IsBannerShowing = false;
}

// Safe to repeat: without a view only the flag is cleared.
void AdAdmobDefault::DestroyBanner() {
    m_IsBannerShowing = false;
    if (!_bannerView) return;
    // Destroy comes before the release, because dropping our reference alone need not take the
    // banner off the screen.
    _bannerView->Destroy();
    _bannerView.reset();
}

// ------------------------------------------------------------------ revenue

double AdAdmobDefault::MicrosToRevenue(int64_t micros) {
    // 1,250,000 micros give exactly 1.25, but 10,000 give the float nearest 0.01, which widens to
    // about 0.00999999978. Above 16,777,216 micros a float no longer holds every whole number, so
    // the last digits may round.
    return static_cast<double>(static_cast<float>(micros) / 1000000.0f);
}

// Sends one paid impression to the backend, the attribution client and the event bus, in that
// order. All amounts come from the same converted value: the backend gets it as text, the other
// two as a number.
void AdAdmobDefault::ReportRevenue(int64_t micros, EAdFormat format, const std::string& adUnitId,
                                   const std::string& networkName) {
    AdDebugger::Log(fmt::format("Impression Success: {} {} {}", micros, EnumName(format), adUnitId));
    const double revenue = MicrosToRevenue(micros);
    const std::string value = platform::NumberFormat::Shortest(revenue);
    // Read once, so that the backend event and the attribution record name the same placement.
    const std::string placement = AdStatic::GetAdsPosition();
    platform::Services::Backend().LogEvent("paid_ad_impression", {
                                                                     {"ad_platform", "admob"},
                                                                     {"currency", "usd"},
                                                                     {"value", value},
                                                                     {"ad_unit_name", adUnitId},
                                                                     {"ad_network", networkName},
                                                                     {"ad_format", std::string(EnumName(format))},
                                                                     {"placement", placement},
                                                                 });
    platform::AdRevenueRecord record;
    record.source = "admob_sdk";
    record.revenue = revenue;
    record.currency = "USD";
    record.network = networkName;
    record.adUnit = adUnitId;
    record.placement = placement;
    platform::Services::Attribution().TrackAdRevenue(record);
    AdDebugger::Log("Track Event Revenue Paid: " + value + " USD");
    AdPaidEvent paid;
    paid.Format = format;
    paid.Revenue = revenue;
    EventBus<AdPaidEvent>::Raise(std::move(paid));
}

}  // namespace Morvik::Advertisement::Admob
