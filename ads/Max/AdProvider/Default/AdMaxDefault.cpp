/*
 * Runs one interstitial, one rewarded video and a banner on network A. Init gathers the ids,
 * registers the shared services and starts the network; OnSdkInitialized then creates the ad
 * objects, which are null until that point. Show calls go to those objects when they are ready. A
 * rewarded request may be served by the interstitial if that one has the higher eCPM.
 */
#include "ads/Max/AdProvider/Default/AdMaxDefault.h"

#include <limits>
#include <utility>

#include "ads/Core/Ads/AdEvents.h"
#include "ads/Core/Ads/AdStatic.h"
#include "ads/Core/Ads/AdsTestDevicesProvider.h"
#include "ads/Core/Ads/RemoveAdsStatus.h"
#include "ads/Max/AdProvider/Default/AdConfig_MaxDefault.h"
#include "ads/Max/AdProvider/Default/InterstitialDefault.h"
#include "ads/Max/AdProvider/Default/RewardVideoDefault.h"
#include "ads/Max/Common/AdEventBusRaiser.h"
#include "ads/Max/Common/AdFullscreenShowingState.h"
#include "ads/Max/Tracking/AdRevenueTracking.h"
#include "ads/Max/Tracking/AdmobBiddingIdsProvider.h"
#include "platform/adnetwork_a/IMaxClient.h"
#include "platform/adnetwork_a/MaxClient.h"
#include "services/Core/Utility/Debugger/AdDebugger.h"
#include "services/Core/Utility/EventBus/EventBus.h"

namespace Morvik::Advertisement::Max::Default {

AdMaxDefault::AdMaxDefault() = default;
AdMaxDefault::~AdMaxDefault() = default;

bool AdMaxDefault::IsRemoveAds() {
    return RemoveAdsStatus::IsRemoveAds();
}

void AdMaxDefault::Init() {
    AdStatic::SetAdProvider(EAdProvider::MaxDefault);
    // The asset is read only while the ids still equal a default-constructed value, so ids set
    // beforehand win. Without an asset they stay empty.
    if (m_ADUnitData == AdUnitData{}) {
        if (const AdConfig_MaxDefault* config = AdConfig_MaxDefault::Instance())
            m_ADUnitData = config->AdUnitData();
    }
    IDebuggerInterstitialProvider::Register(this);
    IDebuggerRewardProvider::Register(this);

    // The shared services are created and registered before the network starts, so they are in
    // place when the first ad objects appear.
    m_ShowingState = std::make_unique<AdFullscreenShowingState>();
    IAdFullScreenShowingState::Register(m_ShowingState.get());
    m_RevenueTracking = std::make_unique<AdRevenueTracking>();
    m_BusRaiser = std::make_unique<AdEventBusRaiser>();
    m_BiddingIds = std::make_unique<AdmobBiddingIdsProvider>();
    IAdmobBiddingIdsProvider::Register(m_BiddingIds.get());

    platform::IMaxClient& client = platform::MaxClient::Get();
    // The event can fire after this provider is gone; the weak reference is tested before the
    // captured this is used.
    client.OnSdkInitializedEvent.Add([this, alive = m_Life.Weak()] {
        if (alive) OnSdkInitialized();
    });
    client.SetTestDeviceAdvertisingIdentifiers(AdsTestDevicesProvider::TestDevices());
    // Comes last, because the handler and the test devices have to be set before the network
    // starts.
    client.InitializeSdk();
}

void AdMaxDefault::OnSdkInitialized() {
    AdDebugger::Log("MAX SDK Initialized");
    AdDebugger::Log("Initializing Interstitial");
    interstitial = std::make_unique<InterstitialDefault>(m_ADUnitData.interstitialId);
    rewardedVideo = std::make_unique<RewardVideoDefault>(m_ADUnitData.rewardedVideoId);
    InitBanner();
    // Listeners are told only after the ad objects and banner exist, so they may use the provider
    // at once.
    EventBus<MaxInitializedEvent>::Raise(MaxInitializedEvent{});
}

bool AdMaxDefault::IsInterstitialReady() const {
    return interstitial && interstitial->IsReady();
}

bool AdMaxDefault::IsRewardedVideoReady() const {
    return rewardedVideo && rewardedVideo->IsReady();
}

bool AdMaxDefault::ShowInterstitial(std::function<void()> onClose) {
    if (IsRemoveAds()) {
        AdDebugger::Log("Dont show interstitial: Remove ads");
        // Run even though no ad appears, because callers continue their flow from this callback;
        // the not-ready path below does the same.
        if (onClose) onClose();
        return false;
    }
    if (IsInterstitialReady()) return interstitial->Show(std::move(onClose));
    AdDebugger::Log("Interstitial is not ready");
    if (onClose) onClose();
    return false;
}

void AdMaxDefault::ShowRewardedVideo(std::function<void()> onReceive) {
    const bool rewardedReady = IsRewardedVideoReady();
    // With no rewarded video ready, the lowest finite double stands in, so a ready interstitial
    // with any ordinary eCPM, even 0, wins the comparison.
    const double bestEcpm =
        rewardedReady ? rewardedVideo->Unit().Ecpm() : -std::numeric_limits<double>::max();
    // The comparison is strict. With a rewarded video at 5.0, an interstitial at 7.5 is shown
    // instead, but one at 5.0 is not, so a tie goes to the rewarded video.
    if (IsInterstitialReady() && interstitial->Unit().Ecpm() > bestEcpm) {
        // The interstitial's close stands in for the reward, also when it fails to display.
        interstitial->Show(std::move(onReceive));
        return;
    }
    // Reached when neither format can be shown; onReceive is dropped, so no reward is given.
    if (!rewardedReady) {
        AdDebugger::Log("Rewarded video is not ready");
        return;
    }
    rewardedVideo->Show(std::move(onReceive));
}

// ------------------------------------------------------------------ banner

void AdMaxDefault::InitBanner() {
    AdDebugger::Log("Initializing Banner");
    // With ads removed the banner is not even created, and ShowBanner repeats the test because the
    // status can be checked afresh at each call.
    if (IsRemoveAds()) {
        AdDebugger::Log("Dont init banner: Remove ads");
        return;
    }
    m_Banner.Create(BannerId());
    // Creation only prepares the banner; it stays hidden until ShowBanner.
    HideBanner();
}

bool AdMaxDefault::IsBannerShowing() const {
    return m_Banner.IsShowing();
}

void AdMaxDefault::ShowBanner() {
    if (IsRemoveAds()) {
        AdDebugger::Log("Dont show banner: Remove ads");
        return;
    }
    AdDebugger::Log("Showing Banner");
    m_Banner.Show(BannerId());
}

void AdMaxDefault::HideBanner() {
    AdDebugger::Log("Hiding Banner");
    // Uses the same id as Create and Show, so all banner calls address one ad unit.
    m_Banner.Hide(BannerId());
}

void AdMaxDefault::DestroyBanner() {
    AdDebugger::Log("Destroying Banner");
    m_Banner.Destroy(BannerId());
}

// ------------------------------------------------------------------ debug panel

std::vector<AdUnit*> AdMaxDefault::InterstitialIds() const {
    // Before the network has started there are no ad objects, and the debug panel gets an empty
    // list.
    return interstitial ? interstitial->AllIds() : std::vector<AdUnit*>{};
}

std::vector<AdUnit*> AdMaxDefault::RewardIds() const {
    return rewardedVideo ? rewardedVideo->AllIds() : std::vector<AdUnit*>{};
}

}  // namespace Morvik::Advertisement::Max::Default
