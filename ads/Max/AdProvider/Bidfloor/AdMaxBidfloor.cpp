/*
 * Runs the bid-floor provider on the MAX SDK. Init copies the settings asset, lets remote values
 * override the copy and starts the SDK; the SDK's initialised event then builds the interstitial,
 * rewarded and banner parts from that copy. Until the event arrives the two format pointers are
 * null, so the ready queries answer false and the show calls only log an error. The remove-ads
 * status holds back interstitials and the banner, while rewarded videos are shown regardless of
 * it.
 */
#include "ads/Max/AdProvider/Bidfloor/AdMaxBidfloor.h"

#include "ads/Core/Ads/AdEvents.h"
#include "ads/Core/Ads/AdStatic.h"
#include "ads/Core/Ads/AdsTestDevicesProvider.h"
#include "ads/Core/Ads/RemoveAdsStatus.h"
#include "ads/Max/AdProvider/Bidfloor/InterstitialBidfloor.h"
#include "ads/Max/AdProvider/Bidfloor/RewardedBidfloor.h"
#include "ads/Max/Common/AdEventBusRaiser.h"
#include "ads/Max/Tracking/AdRevenueTracking.h"
#include "ads/Max/Tracking/AdmobBiddingIdsProvider.h"
#include "platform/adnetwork_a/IMaxClient.h"
#include "platform/adnetwork_a/MaxClient.h"
#include "services/Core/Utility/Debugger/AdDebugger.h"
#include "services/Core/Utility/EventBus/EventBus.h"

namespace Morvik::Advertisement::Max::Bidfloor {
namespace {

// Every id, comma-separated, without trailing commas.
std::string DisabledB2bIds(const AdConfig_MaxBidfloor& config) {
    // Each id adds its own comma, so "a", "b" builds "a,b," before the end is trimmed. Trimming
    // loops because empty ids at the end leave several commas in a row; if every id is empty the
    // result is an empty string.
    std::string joined;
    for (const auto& record : {config.Interstitial(), config.Rewarded()})
        for (const std::string& id : record.AllIds()) joined += id + ",";
    while (!joined.empty() && joined.back() == ',') joined.pop_back();
    return joined;
}

}  // namespace

// Defaulted here rather than in the header, which only forward-declares the types held by the
// unique_ptr members; deleting them needs the complete types included above.
AdMaxBidfloor::AdMaxBidfloor() = default;
AdMaxBidfloor::~AdMaxBidfloor() = default;

bool AdMaxBidfloor::IsRemoveAds() {
    return RemoveAdsStatus::IsRemoveAds();
}

void AdMaxBidfloor::Init() {
    if (isInitialized) return;
    // Set before the work is done, so the flag means that Init was entered, not that the SDK is
    // ready. It also stays set when the asset is missing, and a later call does not try again.
    isInitialized = true;
    AdStatic::SetAdProvider(EAdProvider::MaxBidfloor);
    IDebuggerInterstitialProvider::Register(this);
    IDebuggerRewardProvider::Register(this);

    m_RevenueTracking = std::make_unique<AdRevenueTracking>();
    admobBiddingIdsProvider = std::make_unique<AdmobBiddingIdsProvider>();
    // The registration receives a raw pointer; ownership stays with this object.
    IAdmobBiddingIdsProvider::Register(admobBiddingIdsProvider.get());
    m_BusRaiser = std::make_unique<AdEventBusRaiser>();

    const AdConfig_MaxBidfloor* asset = AdConfig_MaxBidfloor::Instance();
    if (!asset) return;  // the settings loader has logged the miss; the network is not started
    m_Config = asset->Copy();
    m_Config->ParseConfig();

    AdDebugger::Log("Initializing MAX SDK");
    platform::IMaxClient& client = platform::MaxClient::Get();
    // Subscribed before InitializeSdk so that the event cannot come ahead of its handler. The weak
    // reference turns the handler into a no-op once this provider is gone.
    client.OnSdkInitializedEvent.Add([this, alive = m_Life.Weak()] {
        if (alive) OnSdkInitialized();
    });
    // Built from the copy after ParseConfig, so ids that came from remote values are included.
    client.SetExtraParameter("disable_b2b_ad_unit_ids", DisabledB2bIds(*m_Config));
    client.SetTestDeviceAdvertisingIdentifiers(AdsTestDevicesProvider::TestDevices());
    client.InitializeSdk();
}

// Init subscribes this only after m_Config is filled, so the copy can be used without a null
// check. MaxInitializedEvent goes out last, when listeners can already find both formats and the
// banner set up.
void AdMaxBidfloor::OnSdkInitialized() {
    AdDebugger::Log("MAX SDK Initialized");
    AdDebugger::Log("Initializing Interstitial");
    interstitial = std::make_unique<InterstitialBidfloor>(m_Config->Interstitial());
    AdDebugger::Log("Initializing Rewarded Video");
    rewardedVideo = std::make_unique<RewardedBidfloor>(m_Config->Rewarded());
    InitBanner();
    EventBus<MaxInitializedEvent>::Raise({});
}

bool AdMaxBidfloor::IsInterstitialReady() const {
    return interstitial && interstitial->IsReady();
}

bool AdMaxBidfloor::ShowInterstitial(std::function<void()> onClose) {
    if (IsRemoveAds()) {
        AdDebugger::Log("Dont show interstitial: Remove ads");
    } else if (!isInitialized) {
        AdDebugger::LogError("MAX SDK is not initialized");
    } else if (!interstitial) {
        AdDebugger::LogError("Interstitial is not initialized");
    } else {
        return interstitial->Show(std::move(onClose));
    }
    // Reached only when no show was handed over. The callback still runs, so a caller that
    // continues from onClose is not left waiting.
    if (onClose) onClose();
    return false;
}

bool AdMaxBidfloor::IsRewardedVideoReady() const {
    return rewardedVideo && rewardedVideo->IsReady();
}

// Unlike ShowInterstitial, a refused call drops the callback without running it, so no reward is
// given for a video that was not shown.
void AdMaxBidfloor::ShowRewardedVideo(std::function<void()> onReceive) {
    if (!isInitialized) {
        AdDebugger::LogError("MAX SDK is not initialized");
    } else if (!rewardedVideo) {
        AdDebugger::LogError("Rewarded is not initialized");
    } else {
        rewardedVideo->Show(std::move(onReceive));
    }
}

// --- banner ------------------------------------------------------------------------------------------

void AdMaxBidfloor::InitBanner() {
    AdDebugger::Log("Initializing Banner");
    if (IsRemoveAds()) {
        AdDebugger::Log("Dont init banner: Remove ads");
        return;
    }
    m_Banner.Create(BannerId());
    if (m_Config->ShowBannerOnInit()) {
        ShowBanner();
    } else {
        HideBanner();
    }
}

bool AdMaxBidfloor::IsBannerShowing() const {
    return m_Banner.IsShowing();
}

void AdMaxBidfloor::ShowBanner() {
    if (IsRemoveAds()) {
        AdDebugger::Log("Dont show banner: Remove ads");
        return;
    }
    if (!isInitialized) {
        AdDebugger::LogError("MAX SDK is not initialized");
        return;
    }
    // BannerId dereferences m_Config, which is null before Init and stays null without the
    // settings asset.
    if (!m_Config) return;
    m_Banner.Show(BannerId());
}

// Hiding and destroying do not ask for the remove-ads status, so a banner already on screen can
// still be taken down after that status changes.
void AdMaxBidfloor::HideBanner() {
    if (!m_Config) return;
    m_Banner.Hide(BannerId());
}

void AdMaxBidfloor::DestroyBanner() {
    if (!m_Config) return;
    m_Banner.Destroy(BannerId());
}

// --- debug panel -------------------------------------------------------------------------------------

std::vector<AdUnit*> AdMaxBidfloor::InterstitialIds() const {
    return interstitial ? interstitial->AllIds() : std::vector<AdUnit*>{};
}

std::vector<AdUnit*> AdMaxBidfloor::RewardIds() const {
    return rewardedVideo ? rewardedVideo->AllIds() : std::vector<AdUnit*>{};
}

}  // namespace Morvik::Advertisement::Max::Bidfloor
