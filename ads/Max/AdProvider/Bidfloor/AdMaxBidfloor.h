#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ads/Core/Ads/IAdProvider.h"
#include "ads/Max/AdProvider/Bidfloor/AdConfig_MaxBidfloor.h"
#include "ads/Max/Common/MaxBanner.h"
#include "ads/Max/Debugger/IDebuggerInterstitialProvider.h"
#include "ads/Max/Debugger/IDebuggerRewardProvider.h"
#include "engine/core/LifeToken.h"

namespace Morvik::Advertisement::Max {
class AdEventBusRaiser;
class AdRevenueTracking;
class AdmobBiddingIdsProvider;
}  // namespace Morvik::Advertisement::Max

namespace Morvik::Advertisement::Max::Bidfloor {

class InterstitialBidfloor;
class RewardedBidfloor;

// Network A provider with three tiers per format (main, bid-floor, backup) from a copy of
// AdConfig_MaxBidfloor that remote values override. The tiers exist once the network has initialised.
class AdMaxBidfloor : public IAdProvider,
                      public IDebuggerInterstitialProvider,
                      public IDebuggerRewardProvider {
public:
    AdMaxBidfloor();
    ~AdMaxBidfloor() override;
    AdMaxBidfloor(const AdMaxBidfloor&) = delete;
    AdMaxBidfloor& operator=(const AdMaxBidfloor&) = delete;

    // The private copy in use; none before Init (or for good without the settings asset).
    const AdConfig_MaxBidfloor* Config() const { return m_Config.get(); }
    InterstitialBidfloor* Interstitial() const { return interstitial.get(); }
    RewardedBidfloor* RewardedVideo() const { return rewardedVideo.get(); }
    static bool IsRemoveAds();

    // Only the first call does anything.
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
    void OnSdkInitialized();
    void InitBanner();
    const std::string& BannerId() const { return m_Config->Banner(); }

    std::unique_ptr<AdConfig_MaxBidfloor> m_Config;                    // the copy after remote overrides
    std::unique_ptr<AdmobBiddingIdsProvider> admobBiddingIdsProvider;  // registered globally
    std::unique_ptr<AdRevenueTracking> m_RevenueTracking;              // reports paid impressions
    std::unique_ptr<AdEventBusRaiser> m_BusRaiser;                     // raises the ad events on the bus
    bool isInitialized = false;                                        // Init has run
    std::unique_ptr<InterstitialBidfloor> interstitial;                // none before the network is ready
    std::unique_ptr<RewardedBidfloor> rewardedVideo;                   // none before the network is ready
    MaxBanner m_Banner;                                                // the provider\'s banner
    engine::LifeToken<AdMaxBidfloor> m_Life{this};  // seen by the client's initialised event
};

}  // namespace Morvik::Advertisement::Max::Bidfloor
