/*
 * Runs the network in stages: Init registers the provider and starts a routine, the routine waits
 * for remote configuration and prepares ids, floors and listeners, and OnSdkInitialized then
 * creates the ad units and banner. Until the last stage the unit pointers are null, so the queries
 * and show calls test them first. m_Config is likewise null until the routine has made its copy,
 * which the banner calls check. Callbacks that may arrive late carry a weak life reference.
 */
#include "ads/Max/AdProvider/BidfloorSuper/AdMaxBidfloorSuper.h"

#include "ads/Core/Ads/AdEvents.h"
#include "ads/Core/Ads/AdStatic.h"
#include "ads/Core/Ads/AdsTestDevicesProvider.h"
#include "ads/Core/Ads/RemoveAdsStatus.h"
#include "ads/Max/AdUnit/InterstitialBidfloorSuper.h"
#include "ads/Max/AdUnit/RewardedBIdfloorSuper.h"
#include "ads/Max/Common/AdEventBusRaiser.h"
#include "ads/Max/Tracking/AdRevenueTracking.h"
#include "ads/Max/Tracking/AdmobBiddingIdsProvider.h"
#include "engine/log/Debug.h"
#include "platform/adnetwork_a/IMaxClient.h"
#include "platform/adnetwork_a/MaxClient.h"
#include "services/Core/MorvikGo.h"
#include "services/Core/Tracking/RemoteConfigUtility.h"
#include "services/Core/Tracking/RemoteValue.h"
#include "services/Core/Utility/Debugger/AdDebugger.h"
#include "services/Core/Utility/EventBus/EventBus.h"

namespace Morvik::Advertisement::Max::BidfloorSuper {
namespace {

// Every id, comma-separated, without trailing commas.
std::string DisabledB2bIds(const AdConfig_BidfloorSuper& config) {
    // Each id is added with a comma behind it: ids a, b and c give "a,b,c,", which is cut to
    // "a,b,c". The trimming loops because empty ids at the end leave several commas, as in "a,,".
    std::string joined;
    for (const AdUnitConfig_BidfloorSuper* record : {&config.Interstitial(), &config.Rewarded()})
        for (const std::string& id : record->AllIds()) joined += id + ",";
    while (!joined.empty() && joined.back() == ',') joined.pop_back();
    return joined;
}

}  // namespace

AdMaxBidfloorSuper::AdMaxBidfloorSuper() = default;
// Defined here, where the unit and tracking classes are complete; the header only forward-declares
// them, and unique_ptr needs the full type to delete its object.
AdMaxBidfloorSuper::~AdMaxBidfloorSuper() = default;

bool AdMaxBidfloorSuper::IsRemoveAds() {
    return RemoveAdsStatus::IsRemoveAds();
}

void AdMaxBidfloorSuper::Init() {
    if (isInitialized) return;
    // Set before any asynchronous work, so it means that Init was called, not that the network is
    // up.
    isInitialized = true;
    AdStatic::SetAdProvider(EAdProvider::MaxBidfloorSuper);
    IDebuggerInterstitialProvider::Register(this);
    IDebuggerRewardProvider::Register(this);
    MorvikGo::StartRoutine(IEInitialize(m_Life.Weak()));
}

engine::Routine AdMaxBidfloorSuper::IEInitialize(engine::Ref<AdMaxBidfloorSuper> alive) {
    co_await RemoteConfigUtility::WaitForRemoteConfig();
    // The provider may have been destroyed during the wait, so no member may be touched before
    // this test.
    if (!alive) co_return;
    // Without a remote value the text is empty; ParseConfig then logs an error and the ids of the
    // asset stay in use.
    const std::string rawData = RemoteValue::Text(MAX_BIDFLOOR_SUPER_REMOTE_CONFIG_KEY).value_or("");
    const AdConfig_BidfloorSuper* asset =
        AdConfig_BidfloorSuper::IsExist() ? AdConfig_BidfloorSuper::Instance() : nullptr;
    if (!asset) {
        engine::Debug::LogError("AdConfig_BidfloorSuper is null, please check your remote config data.");
        // Ending here leaves m_Config null and the network unstarted, so no unit is ever created.
        co_return;
    }
    // Merging into a copy keeps the remote values out of the shared asset.
    m_Config = asset->Copy();
    m_Config->ParseConfig(rawData);

    // Must come after the wait, since the default constructor reads the remote floor table
    // straight away.
    m_EcpmPrizeDictionary = std::make_unique<AdUnitEcpmDictionary>();
    IAdEcpmProvider::Register(m_EcpmPrizeDictionary.get());
    m_RevenueTracking = std::make_unique<AdRevenueTracking>();
    admobBiddingIdsProvider = std::make_unique<AdmobBiddingIdsProvider>();
    IAdmobBiddingIdsProvider::Register(admobBiddingIdsProvider.get());
    m_BusRaiser = std::make_unique<AdEventBusRaiser>();

    AdDebugger::Log("Initializing MAX SDK");
    platform::IMaxClient& client = platform::MaxClient::Get();
    // Added before InitializeSdk, so the completion event cannot be missed. The alive test guards
    // the captured this.
    client.OnSdkInitializedEvent.Add([this, alive] {
        if (alive) OnSdkInitialized();
    });
    // Depends on the merged config, so that ids replaced by the remote JSON are the ones listed.
    client.SetExtraParameter("disable_b2b_ad_unit_ids", DisabledB2bIds(*m_Config));
    client.SetTestDeviceAdvertisingIdentifiers(AdsTestDevicesProvider::TestDevices());
    client.InitializeSdk();
}

void AdMaxBidfloorSuper::OnSdkInitialized() {
    AdDebugger::Log("MAX SDK Initialized");
    AdDebugger::Log("Initializing Interstitial");
    m_Interstitial = std::make_unique<InterstitialBidfloorSuper>();
    m_Interstitial->Init(m_Config->Interstitial());
    AdDebugger::Log("Initializing Rewarded Video");
    m_RewardedVideo = std::make_unique<RewardedBIdfloorSuper>();
    m_RewardedVideo->Init(m_Config->Rewarded());
    InitBanner();
    // Raised last, so listeners already find both formats and the banner set up.
    EventBus<MaxInitializedEvent>::Raise({});
}

bool AdMaxBidfloorSuper::IsInterstitialReady() const {
    return m_Interstitial && m_Interstitial->IsReady();
}

// The callback is moved away only in the branch that shows an ad. Every other branch falls through
// to the end with onClose intact, so the caller's flow continues even when nothing is shown.
bool AdMaxBidfloorSuper::ShowInterstitial(std::function<void()> onClose) {
    if (IsRemoveAds()) {
        AdDebugger::Log("Dont show interstitial: Remove ads");
    } else if (!isInitialized) {
        // Covers only the time before Init; while the network is still starting, the call ends in
        // the "not ready" branch instead.
        AdDebugger::LogError("MAX SDK is not initialized");
    } else if (IsInterstitialReady()) {
        AdDebugger::Log("Showing Interstitial");
        return m_Interstitial->Show(std::move(onClose));
    } else {
        AdDebugger::LogError("Interstitial is not ready");
    }
    if (onClose) onClose();
    return false;
}

bool AdMaxBidfloorSuper::IsRewardedVideoReady() const {
    return m_RewardedVideo && m_RewardedVideo->IsReady();
}

void AdMaxBidfloorSuper::ShowRewardedVideo(std::function<void()> onReceive) {
    if (!isInitialized) {
        AdDebugger::LogError("MAX SDK is not initialized");
    } else if (!m_RewardedVideo) {
        AdDebugger::LogError("Rewarded is not initialized");
    } else {
        // Readiness is not tested here but left to the unit's Show. In the two branches above,
        // onReceive is not run, so no reward is given.
        m_RewardedVideo->Show(std::move(onReceive));
    }
}

// --- banner ------------------------------------------------------------------------------------------

void AdMaxBidfloorSuper::InitBanner() {
    AdDebugger::Log("Initializing Banner");
    if (IsRemoveAds()) {
        AdDebugger::Log("Dont init banner: Remove ads");
        return;
    }
    m_Banner.Create(m_Config->Banner());
    // The banner is created ahead of time but kept hidden until ShowBanner is called.
    HideBanner();
}

bool AdMaxBidfloorSuper::IsBannerShowing() const {
    return m_Banner.IsShowing();
}

void AdMaxBidfloorSuper::ShowBanner() {
    if (IsRemoveAds()) {
        AdDebugger::Log("Dont show banner: Remove ads");
        return;
    }
    if (!isInitialized) {
        AdDebugger::LogError("MAX SDK is not initialized");
        return;
    }
    // isInitialized is already true while remote configuration is awaited, so the config needs its
    // own test before its banner id is read.
    if (!m_Config) return;
    m_Banner.Show(m_Config->Banner());
}

void AdMaxBidfloorSuper::HideBanner() {
    if (!m_Config) return;
    m_Banner.Hide(m_Config->Banner());
}

void AdMaxBidfloorSuper::DestroyBanner() {
    if (!m_Config) return;
    m_Banner.Destroy(m_Config->Banner());
}

// --- debug panel -------------------------------------------------------------------------------------

std::vector<AdUnit*> AdMaxBidfloorSuper::InterstitialIds() const {
    // The debug panel can ask before the network is ready, and then gets an empty list.
    return m_Interstitial ? m_Interstitial->AllIds() : std::vector<AdUnit*>{};
}

std::vector<AdUnit*> AdMaxBidfloorSuper::RewardIds() const {
    return m_RewardedVideo ? m_RewardedVideo->AllIds() : std::vector<AdUnit*>{};
}

}  // namespace Morvik::Advertisement::Max::BidfloorSuper
