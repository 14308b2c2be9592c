#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/Admob/GoogleMobileAdsConsentController.h"
#include "ads/Core/Ads/AdEnums.h"
#include "ads/Core/Ads/AdUnitData.h"
#include "ads/Core/Ads/IAdProvider.h"
#include "ads/Max/Common/IAdFullScreenShowingState.h"
#include "engine/core/LifeToken.h"
#include "platform/adnetwork_b/AdmobAd.h"
#include "platform/adnetwork_b/AdmobBannerView.h"

namespace Morvik::Advertisement::Admob {

// Network B's provider: gathers consent, starts the client once per run, shows full-screen adverts out
// of the client's preload buffers and keeps a bottom banner that the banner add-on refreshes itself.
// Reports the funnel, the bus events and every paid impression.
class AdAdmobDefault : public IAdProvider, public Max::IAdFullScreenShowingState {
public:
    static constexpr const char* kInterstitialBufferKey = "interstitial_preload_buffer_size";
    static constexpr const char* kRewardedBufferKey = "rewarded_video_preload_buffer_size";
    static constexpr const char* kBannerRefreshKey = "admob_banner_refresh_rate";
    static constexpr int32_t kDefaultBufferSize = 5;
    static constexpr int32_t kDefaultBannerRefresh = 5;  // seconds
    static constexpr int32_t kBannerAdsBufferSize = 4;

    AdAdmobDefault();
    ~AdAdmobDefault() override;
    AdAdmobDefault(const AdAdmobDefault&) = delete;
    AdAdmobDefault& operator=(const AdAdmobDefault&) = delete;

    // Takes the four ids; the app-open id is kept and not used.
    void Configure(const AdUnitData& data);

    void Init() override;
    bool IsInterstitialReady() const override;
    // Runs `onClose` exactly once: when the advert closes or fails to display, or at once when none is there.
    bool ShowInterstitial(std::function<void()> onClose) override;
    bool IsRewardedVideoReady() const override;
    // Runs `onReceive` only when the network grants the reward.
    void ShowRewardedVideo(std::function<void()> onReceive) override;
    bool IsBannerShowing() const override { return m_IsBannerShowing; }
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    bool IsShowing() const override { return _isFullScreenAdShowing; }

    // Converts a paid value in micros to USD as the reports carry it: single-precision quotient, widened.
    static double MicrosToRevenue(int64_t micros);

private:
    // Empty: the client was never started in this run; false: starting; true: started.
    static std::optional<bool>& _isInitialized();

    void InitAdmob();
    void OnAdsInitialized();
    void InitBanner();
    void CreateBannerView();
    void PreLoad();
    void OnAdAvailable(const platform::AdmobPreloadConfiguration& configuration);
    void SubscribeInterstitial(const std::shared_ptr<platform::AdmobAd>& ad);
    void SubscribeRewarded(const std::shared_ptr<platform::AdmobAd>& ad);
    // The opened step both full-screen formats share.
    void OnFullScreenOpened(EAdFormat format, const std::string& adUnitId,
                            const platform::AdmobResponseInfo& responseInfo);
    // The failed step both share, after the format's own handling.
    void OnFullScreenFailed(EAdFormat format, const std::string& adUnitId, const platform::AdmobError& error);
    static void ReportRevenue(int64_t micros, EAdFormat format, const std::string& adUnitId,
                              const std::string& networkName);

    std::string _interstitialId;                               // ad-unit ids from Configure
    std::string _rewardedVideoId;
    std::string _bannerId;
    std::string _appOpenAdId;                                  // kept, not used
    std::unique_ptr<GoogleMobileAdsConsentController> _consentController;  // made by Init
    std::shared_ptr<platform::AdmobAd> _interstitialAd;        // the interstitial of the current show
    platform::AdmobResponseInfo _interstitialResponseInfo;     // who served it
    std::function<void()> _onInterstitialClosed;               // the caller's close callback, one-shot
    std::shared_ptr<platform::AdmobAd> _rewardedAd;            // the rewarded advert of the current show
    platform::AdmobResponseInfo _rewardedResponseInfo;         // who served it
    std::function<void()> _onRewardedClaimed;                  // the caller's reward callback, one-shot
    platform::AdmobBannerRefreshConfiguration _configuration;  // the banner add-on's buffer and refresh
    std::shared_ptr<platform::AdmobBannerView> _bannerView;    // none until created
    bool m_IsBannerShowing = false;                            // the last state asked for
    bool _isFullScreenAdShowing = false;                       // an advert covers the screen
    engine::LifeToken<AdAdmobDefault> m_Life{this};  // seen by the client's callbacks
};

}  // namespace Morvik::Advertisement::Admob
