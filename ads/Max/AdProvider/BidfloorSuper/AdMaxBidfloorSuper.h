#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/Core/Ads/IAdProvider.h"
#include "ads/Max/AdProvider/BidfloorSuper/AdConfig_BidfloorSuper.h"
#include "ads/Max/AdProvider/BidfloorSuper/AdUnitEcpmDictionary.h"
#include "ads/Max/Common/MaxBanner.h"
#include "ads/Max/Debugger/IDebuggerInterstitialProvider.h"
#include "ads/Max/Debugger/IDebuggerRewardProvider.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Routine.h"

namespace Morvik::Advertisement::Max {
class AdEventBusRaiser;
class AdRevenueTracking;
class AdmobBiddingIdsProvider;
}  // namespace Morvik::Advertisement::Max

namespace Morvik::Advertisement::Max::BidfloorSuper {

class InterstitialBidfloorSuper;
class RewardedBIdfloorSuper;

// Network A provider with one ad-unit ladder per format. It waits for remote configuration before it
// starts the network: a remote JSON value may replace its ids and a remote table gives the floors.
class AdMaxBidfloorSuper : public IAdProvider,
                           public IDebuggerInterstitialProvider,
                           public IDebuggerRewardProvider {
public:
    static constexpr const char* MAX_BIDFLOOR_SUPER_REMOTE_CONFIG_KEY =
        "max_bidfloor_super_remote_config_key";

    AdMaxBidfloorSuper();
    ~AdMaxBidfloorSuper() override;
    AdMaxBidfloorSuper(const AdMaxBidfloorSuper&) = delete;
    AdMaxBidfloorSuper& operator=(const AdMaxBidfloorSuper&) = delete;

    // The private copy in use; none while remote configuration is awaited (or for good without the
    // settings asset).
    const AdConfig_BidfloorSuper* Config() const { return m_Config.get(); }
    const AdUnitEcpmDictionary* EcpmPrizeDictionary() const { return m_EcpmPrizeDictionary.get(); }
    InterstitialBidfloorSuper* Interstitial() const { return m_Interstitial.get(); }
    RewardedBIdfloorSuper* RewardedVideo() const { return m_RewardedVideo.get(); }
    static bool IsRemoveAds();

    // Starts the initialisation routine; only the first call does anything.
    void Init() override;
    bool IsInterstitialReady() const override;
    bool ShowInterstitial(std::function<void()> onClose) override;
    bool IsRewardedVideoReady() const override;
    void ShowRewardedVideo(std::function<void()> onReceive) override;
    bool IsBannerShowing() const override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    std::vector<AdUnit*> InterstitialIds() const override;
    std::vector<AdUnit*> RewardIds() const override;

private:
    engine::Routine IEInitialize(engine::Ref<AdMaxBidfloorSuper> alive);
    void OnSdkInitialized();
    void InitBanner();

    std::unique_ptr<AdConfig_BidfloorSuper> m_Config;                  // the copy after the remote JSON
    std::unique_ptr<AdUnitEcpmDictionary> m_EcpmPrizeDictionary;       // registered as IAdEcpmProvider
    std::unique_ptr<AdmobBiddingIdsProvider> admobBiddingIdsProvider;  // registered globally
    std::unique_ptr<AdRevenueTracking> m_RevenueTracking;              // reports paid impressions
    std::unique_ptr<AdEventBusRaiser> m_BusRaiser;                     // raises the ad events on the bus
    bool isInitialized = false;                                        // Init has run
    std::unique_ptr<InterstitialBidfloorSuper> m_Interstitial;         // none before the network is ready
    std::unique_ptr<RewardedBIdfloorSuper> m_RewardedVideo;            // none before the network is ready
    MaxBanner m_Banner;                                                // the provider\'s banner
    engine::LifeToken<AdMaxBidfloorSuper> m_Life{this};                // seen by the routine and events
};

}  // namespace Morvik::Advertisement::Max::BidfloorSuper
