#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/Core/Ads/AdUnitData.h"
#include "ads/Core/Ads/IAdProvider.h"
#include "ads/Max/Common/MaxBanner.h"
#include "ads/Max/Debugger/IDebuggerInterstitialProvider.h"
#include "ads/Max/Debugger/IDebuggerRewardProvider.h"
#include "engine/core/LifeToken.h"

namespace Morvik::Advertisement::Max {
class AdEventBusRaiser;
class AdFullscreenShowingState;
class AdRevenueTracking;
class AdmobBiddingIdsProvider;
}  // namespace Morvik::Advertisement::Max

namespace Morvik::Advertisement::Max::Default {

class InterstitialDefault;
class RewardVideoDefault;

// Network A's simplest provider: one interstitial, one rewarded and one bottom banner unit with fixed
// ids. The format providers exist once the network has initialised. A rewarded request is served by
// the interstitial when that pays strictly more.
class AdMaxDefault : public IAdProvider,
                     public IDebuggerInterstitialProvider,
                     public IDebuggerRewardProvider {
public:
    AdMaxDefault();
    ~AdMaxDefault() override;
    AdMaxDefault(const AdMaxDefault&) = delete;
    AdMaxDefault& operator=(const AdMaxDefault&) = delete;

    const AdUnitData& ADUnitData() const { return m_ADUnitData; }
    void SetADUnitData(AdUnitData data) { m_ADUnitData = std::move(data); }
    void Configure(AdUnitData data) { SetADUnitData(std::move(data)); }
    const std::string& BannerId() const { return m_ADUnitData.bannerId; }
    // The registered remove-ads flag; false when none is registered.
    static bool IsRemoveAds();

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

    AdUnitData m_ADUnitData;                                   // the ids in use
    std::unique_ptr<InterstitialDefault> interstitial;         // none before the network is ready
    std::unique_ptr<RewardVideoDefault> rewardedVideo;         // none before the network is ready
    MaxBanner m_Banner;                                        // the provider\'s banner
    std::unique_ptr<AdFullscreenShowingState> m_ShowingState;  // registered as IAdFullScreenShowingState
    std::unique_ptr<AdRevenueTracking> m_RevenueTracking;      // reports paid impressions
    std::unique_ptr<AdEventBusRaiser> m_BusRaiser;             // raises the ad events on the bus
    std::unique_ptr<AdmobBiddingIdsProvider> m_BiddingIds;     // registered as IAdmobBiddingIdsProvider
    engine::LifeToken<AdMaxDefault> m_Life{this};              // seen by the client's initialised event
};

}  // namespace Morvik::Advertisement::Max::Default
